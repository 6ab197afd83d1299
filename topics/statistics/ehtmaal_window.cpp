/*
 * Builds and runs the window shared by the two-event exercises: a strip with three given
 * fractions, two columns of clickable answer labels, and a hidden frame and circle for each
 * answer. The design's Given value selects captions, rows and places, and the numbers from PlaceOf
 * tie a label to its circle, frame and boxes. A click hides the earlier answer, reads the six
 * boxes again, computes, and only then shows the result. Construction goes through the shared
 * style in look, which must be set before the control that is to use it is added.
 */
#include "topics/statistics/ehtmaal_window.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

#include "platform/forms/twips.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"
#include "topics/common/hand_over.h"
#include "topics/common/steps.h"

namespace topics {

using ehtmaal::Answer;
using ehtmaal::Given;

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
constexpr platform::Colour kGreen = platform::RGB(0, 255, 0);
constexpr platform::Colour kLightYellow = platform::RGB(255, 255, 160);
constexpr platform::Colour kPalePink = platform::RGB(255, 190, 200);

forms::FontSpec Font(double size, const QString& name = QStringLiteral("Arabic Transparent")) {
  return forms::FontSpec{name, size, true, false, false, kArabicCharset};
}

// The strip: given fractions (numerator box, bar, denominator box) at these left edges.
constexpr double kStripLeft = 105, kStripTop = 45, kStripWidth = 15120, kStripHeight = 1755;
// The numerator box ends at 175 + 690 = 865 and the denominator box starts at 895, which leaves
// the bar at 880 between them.
constexpr double kGivenWidth = 950, kGivenHeight = 690, kNumeratorTop = 175, kDenominatorTop = 895;
constexpr double kBarY = 880;
// Tall enough for the 24-point line down to its lowest dots.
constexpr double kStripTextTop = 520, kStripTextHeight = 750;

// The answer columns: right edges, row tops.
constexpr double kRightColumnEdge = 14900, kLeftColumnEdge = 11900;
// Rows are 1500 twips apart, twice the height of a label.
constexpr double kRowTop[5] = {2250, 3750, 5250, 6750, 8250};
constexpr double kAnswerHeight = 750;
// A minus line set in a gap stands at the middle of the letters beside it.
constexpr double kMinusDrop = 330;

// A frame's line of text, and the span of characters under a complement stroke.
struct FrameLine {
  QString text;
  // Both positions are inclusive character indices into text; -1 means that the line has no
  // stroke.
  int strokeFirst = -1, strokeLast = -1;
};

// Inside these captions A stands for the intersection sign and U for the union sign. With two
// lines, the first states the known rule and the second solves it for the asked value, so the
// fraction belongs to the second. Stroke positions count characters: 2 to 4 cover the two events
// and the sign between them.
std::vector<FrameLine> FrameLines(Given kind, Answer answer) {
  switch (answer) {
    case Answer::Label13: return {{U8("1 - ل(أ) =")}};
    case Answer::Label12: return {{U8("1 - ل(ب) =")}};
    case Answer::Label15:
      if (kind == Given::Union) return {{U8("ل(أ) - ل(أAب) =")}};
      return {{U8("ل(أ) + ل(ب) - ل(أAب) =")}};
    case Answer::Label26:
      if (kind == Given::Intersection) return {{U8("ل(أ) - ل(أAب) =")}};
      if (kind == Given::Difference) return {{U8("ل(أ-ب)=ل(أ)-ل(أAب)")}, {U8("ل(أAب)=ل(أ)-ل(أ-ب)=")}};
      return {{U8("ل(أUب)=ل(أ)+ل(ب)-ل(أAب)")}, {U8("ل(أAب)=ل(أ)+ل(ب)-ل(أUب)=")}};
    case Answer::Label28: return {{U8("ل(ب) - ل(أAب) =")}};
    case Answer::Label52: return {{U8("ل(أAب) = 1 - ل(أAب) ="), 2, 4}};
    case Answer::Label67: return {{U8("ل(أUب) = 1 - ل(أUب) ="), 2, 4}};
    case Answer::Label20: return {{U8("1 - ل(ب) + ل(أAب) =")}};
    case Answer::Label79: return {{U8("1 - ل(أ) + ل(أAب) =")}};
    case Answer::Label88: return {{U8("ل(أUب) - ل(أAب) =")}};
  }
  return {};
}

}  // namespace

// The three build calls fill Text1, Circles and Frames, so the registration at the end has to
// follow them.
EhtmaalWindow::EhtmaalWindow(const Design& design)
    : TopicWindow(design.name, design.caption), design_(design) {
  SetClientSize(15360, 10200);
  BuildStrip();
  BuildAnswers();
  BuildFrames();

  tempmkaam = Hidden(AddBox("tempmkaam", "", 120, 9600, 900, 400));
  tempbast = Hidden(AddBox("tempbast", "", 1100, 9600, 900, 400));
  // These two boxes are made for the given difference only, and Draw tests alftemp before writing
  // to them.
  if (design_.given == Given::Difference) {
    alftemp = Hidden(AddBox("alftemp", "", 2100, 9600, 900, 400));
    baatemp = Hidden(AddBox("baatemp", "", 3100, 9600, 900, 400));
  }

  // Circles are registered beside the frames, so that one reset in HideSteps covers both.
  for (auto& [n, frame] : Frames) views.frames.push_back(frame);
  for (auto& [n, circle] : Circles) views.frames.push_back(circle);
}

void EhtmaalWindow::BuildStrip() {
  const Design& d = design_;
  Shape7 = AddShape("Shape7", forms::kShapeRectangle, kStripLeft, kStripTop, kStripWidth, kStripHeight);
  Shape7->setBorderColor(kWhite);
  Shape7->setBorderWidth(8);
  Shape7->setBackStyle(1);
  Shape7->setBackColor(d.strip);

  look.back = d.strip;
  look.fore = kWhite;
  look.font = Font(24);
  auto text = [&](const char* name, const QString& caption, double left, double width) {
    return AddLabel(name, caption, left, kStripTextTop, width, kStripTextHeight);
  };
  Label1 = text("Label1", U8("اذا كان"), 12150, 1700);
  Label2 = text("Label2", U8("ل( أ ) ="), 10550, 1550);
  Label2->setToolTipText(U8("احتمال وقوع ألف"));
  // Sized to its text, its right edge beside the separator, so its "=" stays on its line.
  Label3 = text("Label3", U8("ل( ب ) ="), 7600, 1550);
  // The height is set again after the automatic sizing, and Width() is read last, when it is the
  // fitted width: a label 1500 wide gets its left edge at 9250 - 1500 = 7750.
  Label3->setAutoSize(true);
  Label3->setHeight(kStripTextHeight);
  Label3->setLeft(9250 - Label3->Width());
  Label3->setToolTipText(U8("احتمال وقوع باء"));
  // Where the sign is drawn separately, the caption keeps three blanks at characters 3 to 5. The
  // calls that fill the gap use these indices and must change with the caption.
  const QString label4 = d.given == Given::Union ? U8("ل(أ U ب)=") : U8("ل(أ   ب)=");
  // Sized to its text, its right edge beside the separator; the third fraction follows it.
  Label4 = text("Label4", label4, 4250, 1950);
  Label4->setAutoSize(true);
  Label4->setHeight(kStripTextHeight);
  Label4->setLeft(6200 - Label4->Width());
  Label4->setToolTipText(d.label4Tip);
  look.fore = kGreen;
  Label6 = text("Label6", U8("،"), 9250, 300);
  Label5 = text("Label5", U8("،"), 6250, 300);
  look.fore = kWhite;
  Label11 = AddLabel("Label11", U8("أوجد"), 13950, 1030, 1150, 600);

  // The gap of the third given: the intersection letter or the minus line.
  if (d.given == Given::Intersection) Label10 = LetterIn(Label4, 3, 5, QStringLiteral("A"), "Label10");
  // The gap is measured from the label's final position, so this must come after Label4 has been
  // sized and moved.
  if (d.given == Given::Difference) MinusIn(Label4, 3, 5, "Line4");

  // The six given boxes: red digits on the strip, white bars.
  look.fore = kRed;
  look.font = Font(36);
  // The first two fractions are 1/3 and 3/8 in every design; the third comes from the design and
  // should fit them, as 1/4 does for the intersection.
  const QString designed[6] = {"1", "3", "3", "8", d.third[0], d.third[1]};
  // The third fraction follows Label4's fitted left edge: at 4250 the box starts at 4250 - 80 -
  // 950 = 3220.
  const double lefts[3] = {9550, 6600, Label4->Left() - 80 - kGivenWidth};
  for (int i = 0; i < 3; ++i) {
    const double left = lefts[i];
    // Odd keys hold numerators and even keys denominators, 1 to 6 in the order in which Givens()
    // reads them.
    Text1.Add(2 * i + 1, AddBox("Text1", designed[2 * i], left, kNumeratorTop, kGivenWidth, kGivenHeight,
                                nullptr, 2 * i + 1));
    Text1.Add(2 * i + 2, AddBox("Text1", designed[2 * i + 1], left, kDenominatorTop, kGivenWidth,
                                kGivenHeight, nullptr, 2 * i + 2));
    // The bar takes its colour from look, so white is set just for it and red is put back for the
    // next pair of boxes.
    look.fore = kWhite;
    forms::Line* bar = AddLine("Line1", left + 75, kBarY, left + kGivenWidth - 75, kBarY, nullptr, i + 1);
    bar->setBorderWidth(3);
    look.fore = kRed;
  }

  // Buttons with a pale pink face, inside the strip.
  look.back = kPalePink;
  look.fore = kBlack;
  look.font = Font(18);
  Command1 = AddButton("Command1", U8("سؤال"), 13950, 250, 1150, 650);
  Command1->setToolTipText(platform::DedicationCaption());
  Command1->Click = [this] { Command1_Click(); };
  Command2 = AddButton("Command2", U8("انتهاء"), 400, 1030, 1200, 560);
  Command2->setToolTipText(platform::DedicationCaption());
  Command2->Click = [this] { Command2_Click(); };
}

void EhtmaalWindow::BuildAnswers() {
  const Given kind = design_.given;
  look.back = kBlack;
  look.font = Font(24);

  // A label of one column, its right edge at the column's edge.
  auto answer = [&](const char* name, const char* caption, const QString& tip, double edge, int row) {
    // Left 0 and width 100 are placeholders: the right edge is fixed, so the left edge can be
    // found only after the label has fitted itself to its caption.
    forms::Label* l = AddLabel(name, U8(caption), 0, kRowTop[row], 100, kAnswerHeight);
    l->setAutoSize(true);
    l->setHeight(kAnswerHeight);
    l->setLeft(edge - l->Width());
    l->setToolTipText(tip);
    return l;
  };

  // Right column, light yellow.
  look.fore = kLightYellow;
  const bool one = kind == Given::Intersection;
  // Label15 and Label26 change rows with the kind of given. The tops in PlaceOf follow the same
  // swap, so the two must be changed together.
  const int rowOf15 = one ? 1 : 2, rowOf26 = one ? 2 : 1;
  Label13 = answer("Label13", "ل( أ ) ", U8("احتمال عدم وقوع ألف"), kRightColumnEdge, 0);
  // Character 3 is the event's letter, after the opening bracket and a blank.
  Stroke(Label13, 3, 3, "Prime13");
  Label15 = answer("Label15", "ل(أ   ب)",
                   kind == Given::Union ? QString() : U8("احتمال وقوع أيا منهما --احتمال وقوع احدهما على الآقل"),
                   kRightColumnEdge, rowOf15);
  if (kind == Given::Union) MinusIn(Label15, 3, 5, "Minus15");
  else LetterIn(Label15, 3, 5, QStringLiteral("U"), "Union15");
  Label26 = answer("Label26", "ل(أ   ب)",
                   one ? U8("احتمال وقوع ألف وعدم وقوع باء --- وقوع ألف فقط") : U8("احتمال وقوعهما معا"),
                   kRightColumnEdge, rowOf26);
  if (one) MinusIn(Label26, 3, 5, "Minus26");
  else LetterIn(Label26, 3, 5, QStringLiteral("A"), "Meet26");
  Label28 = answer("Label28", "ل(ب   أ)", U8("احتمال وقوع ب وعدم وقوع ألف --- وقوع ب فقط"), kRightColumnEdge, 3);
  MinusIn(Label28, 3, 5, "Minus28");
  Label52 = answer("Label52", "ل(أ   ب)", U8("احتمال عدم وقوع ألف أو عدم وقوع باء"), kRightColumnEdge, 4);
  LetterIn(Label52, 3, 5, QStringLiteral("U"), "Union52");
  Stroke(Label52, 2, 2, "PrimeA52");
  Stroke(Label52, 6, 6, "PrimeB52");

  // Left column, red.
  look.fore = kRed;
  Label12 = answer("Label12", "ل(ب ) =", U8("احتمال عدم وقوع باء"), kLeftColumnEdge, 0);
  Stroke(Label12, 2, 2, "Prime12");
  Label67 = answer("Label67", "ل(أ    ب)", U8("احتمال عدم وقوع ألف و عدم وقوع باء"), kLeftColumnEdge, 1);
  // This caption has four blanks, so the gap runs from 3 to 6 and the second letter is character
  // 7, not 6 as in its neighbours.
  LetterIn(Label67, 3, 6, QStringLiteral("A"), "Meet67");
  Stroke(Label67, 2, 2, "PrimeA67");
  Stroke(Label67, 7, 7, "PrimeB67");
  Label20 = answer("Label20", "ل(أ   ب)", U8("احتمال وقوع ألف أو عدم وقوع باء"), kLeftColumnEdge, 2);
  LetterIn(Label20, 3, 5, QStringLiteral("U"), "Union20");
  Stroke(Label20, 6, 6, "Prime20");
  Label79 = answer("Label79", "ل(ب   أ)", U8("احتمال وقوع باء أو عدم وقوع ألف"), kLeftColumnEdge, 3);
  LetterIn(Label79, 3, 5, QStringLiteral("U"), "Union79");
  Stroke(Label79, 6, 6, "Prime79");
  const QString onlyOne = U8("احتمال وقوع أحدهما فقط");
  // The last answer is the union of two differences, set from right to left in three pieces: this
  // label, the union sign and Label87. Each piece is placed 60 twips left of the one before, so
  // their order of creation matters.
  Label88 = answer("Label88", "ل [(أ   ب)", onlyOne, kLeftColumnEdge, 4);
  MinusIn(Label88, 5, 7, "Minus88");
  forms::Label* between = AddLabel("Union88", QStringLiteral("U"), 0, kRowTop[4], 100, kAnswerHeight);
  between->setFontSpec(Font(22, QStringLiteral("Arial")));
  between->setAutoSize(true);
  between->setHeight(kAnswerHeight);
  between->setLeft(Label88->Left() - 60 - between->Width());
  Label87 = answer("Label87", "ل(ب   أ)]", onlyOne, between->Left() - 60, 4);
  MinusIn(Label87, 3, 5, "Minus87");

  Label13->Click = [this] { Label13_Click(); };
  Label12->Click = [this] { Label12_Click(); };
  Label15->Click = [this] { Label15_Click(); };
  Label26->Click = [this] { Label26_Click(); };
  Label28->Click = [this] { Label28_Click(); };
  Label52->Click = [this] { Label52_Click(); };
  Label67->Click = [this] { Label67_Click(); };
  Label20->Click = [this] { Label20_Click(); };
  Label79->Click = [this] { Label79_Click(); };
  Label88->Click = [this] { Label88_Click(); };

  // The circles around the labels; one oval around both halves of the last answer.
  for (Answer a : ehtmaal::kAnswers) {
    // The circle's number comes from PlaceOf and is also its key in Circles, where ShowAnswer
    // looks it up.
    const int n = ehtmaal::PlaceOf(kind, a).circle;
    forms::Label* l = LabelOf(a);
    forms::Shape* s;
    if (a == Answer::Label88) {
      // The oval spans both halves with 250 twips to spare at each side and 300 above and below,
      // which makes it 750 + 600 = 1350 high.
      const double left = Label87->Left() - 250, right = Label88->Left() + Label88->Width() + 250;
      s = AddShape(QStringLiteral("Shape%1").arg(n), forms::kShapeOval, left, kRowTop[4] - 300, right - left,
                   kAnswerHeight + 600);
    } else {
      // A label 1300 wide gets a circle of 1600, and one narrower than 900 still gets 1200. The
      // circle is centred on the middle of the label.
      const double side = std::max(l->Width(), 900.0) + 300;
      s = AddShape(QStringLiteral("Shape%1").arg(n), forms::kShapeCircle, l->Left() + l->Width() / 2 - side / 2,
                   l->Top() + kAnswerHeight / 2 - side / 2, side, side);
    }
    s->setBorderColor(kPalePink);
    s->setBorderWidth(3);
    Circles[n] = Hidden(s);
  }
}

// Each frame is made in two passes, because its width depends on its widest line and the lines are
// aligned to its right edge.
void EhtmaalWindow::BuildFrames() {
  const Given kind = design_.given;
  look.back = kBlack;
  look.fore = kLightYellow;
  for (Answer a : ehtmaal::kAnswers) {
    const ehtmaal::AnswerPlace p = ehtmaal::PlaceOf(kind, a);
    const std::vector<FrameLine> lines = FrameLines(kind, a);
    const bool twoLines = lines.size() == 2;
    const double height = twoLines ? 1750 : 1200;
    // The width of 4000 is provisional and is replaced once the lines have been measured.
    forms::Frame* f = AddFrame(QStringLiteral("Frame%1").arg(p.frame), p.left, p.top, 4000, height);
    // The worked line reads from the right and ends in the fraction at the left.
    look.font = Font(20);
    double textWidth = 0;
    std::vector<forms::Label*> made;
    for (size_t i = 0; i < lines.size(); ++i) {
      const bool last = i + 1 == lines.size();
      const double top = twoLines ? (i == 0 ? 120 : 900) : 330;
      forms::Label* l = AddLabel(QStringLiteral("Step%1").arg(p.frame), lines[i].text, 0, top, 100, 540, f,
                                 static_cast<int>(i) + 1);
      l->setAutoSize(true);
      // The last line stands beside the fraction and counts in full. An earlier line may reach
      // over the fraction's column, which ends at 150 + 1050 = 1200, so it needs that much less.
      // Lines of 3800 and 3000 give max(2600, 3000) = 3000.
      textWidth = std::max(textWidth, l->Width() + (last ? 0 : -1200));
      made.push_back(l);
    }
    // The extra 1500 holds the fraction's 1200, a right margin of 120 and a gap of 180.
    const double width = textWidth + 1500;
    f->setWidth(width);
    for (size_t i = 0; i < made.size(); ++i) {
      forms::Label* l = made[i];
      l->setLeft(width - 120 - l->Width());
      // The stroke is placed from the label's current left edge, so it has to follow setLeft.
      if (lines[i].strokeFirst >= 0) Stroke(l, lines[i].strokeFirst, lines[i].strokeLast, QStringLiteral("Prime%1").arg(p.frame));
    }
    // The fraction takes 560 + 480 = 1040 twips from here down: it ends at 1120 in a frame of 1200
    // and at 1640 in one of 1750.
    const double fracTop = twoLines ? 600 : 80;
    look.font = Font(20);
    // Answer boxes use keys 7 to 26 of Text1, after the six givens, and start empty until
    // ShowAnswer fills them.
    Text1.Add(p.numeratorBox, AddBox("Text1", "", 150, fracTop, 1050, 480, f, p.numeratorBox));
    Text1.Add(p.denominatorBox, AddBox("Text1", "", 150, fracTop + 560, 1050, 480, f, p.denominatorBox));
    forms::Line* bar = AddLine(QStringLiteral("Bar%1").arg(p.frame), 250, fracTop + 520, 1100, fracTop + 520, f);
    bar->setBorderWidth(2);
    Frames[p.frame] = Hidden(f);
  }
}

// ---------------------------------------------------------------- gaps and strokes

double EhtmaalWindow::CharX(forms::Label* label, int i) const {
  // Repeats the label's own layout, with the same font, direction and centring, to find where
  // character i begins. The result is in twips in the coordinates of the label's parent. In
  // right-to-left text the position falls as i rises, so callers take the absolute distance or the
  // smaller value. An index equal to the caption's length gives the end of the text.
  QTextLayout layout(label->Caption(), label->font());
  QTextOption option(Qt::AlignHCenter);
  option.setTextDirection(label->RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // width() is the widget's width in pixels, which the layout works in, whereas Width() is in
  // twips.
  line.setLineWidth(label->width());
  layout.endLayout();
  return label->Left() + forms::PixelsToTwips(line.cursorToX(i));
}

void EhtmaalWindow::Stroke(forms::Label* label, int first, int last, const QString& name) {
  // The leading edge of the character after last closes the span, so first == last covers one
  // letter.
  const double x1 = CharX(label, first), x2 = CharX(label, last + 1);
  // An alif is a thin glyph; its stroke still reads as a bar.
  const double mid = (x1 + x2) / 2, half = std::max(std::abs(x2 - x1), 240.0) / 2;
  // A span below 240 twips is widened about its middle: a letter 100 wide centred at 1000 gets the
  // range 880 to 1120, less 15 at each end.
  const double left = mid - half, right = mid + half;
  // look is shared by the whole construction, so it is saved here and restored below; otherwise
  // the label's colour would pass to the controls added next.
  const Look kept = look;
  look.fore = label->ForeColor();
  // Just above the label, clear of the hamza over alif.
  forms::Line* l = AddLine(name, left + 15, label->Top() - 30, right - 15, label->Top() - 30,
                           label->widget()->parentWidget());
  l->setBorderWidth(2);
  look = kept;
}

void EhtmaalWindow::MinusIn(forms::Label* label, int gapStart, int gapEnd, const QString& name) {
  const double x1 = CharX(label, gapStart), x2 = CharX(label, gapEnd + 1);
  // Half of 60 percent of the gap: in a gap 500 wide the minus is 300 long, with 100 free at each
  // side.
  const double mid = (x1 + x2) / 2, half = std::abs(x2 - x1) * 0.3;
  const double y = label->Top() + kMinusDrop;
  const Look kept = look;
  look.fore = label->ForeColor();
  // The line goes into the label's own parent, window or frame, because its coordinates are
  // relative to that parent.
  forms::Line* l = AddLine(name, mid - half, y, mid + half, y, label->widget()->parentWidget());
  l->setBorderWidth(3);
  look = kept;
}

forms::Label* EhtmaalWindow::LetterIn(forms::Label* label, int gapStart, int gapEnd, const QString& letter,
                                      const QString& name) {
  const double x1 = CharX(label, gapStart), x2 = CharX(label, gapEnd + 1);
  double left = std::min(x1, x2), width = std::abs(x2 - x1);
  const Look kept = look;
  look.fore = label->ForeColor();
  look.back = label->BackColor();
  // The sign is four points smaller than the label's letters, so a 24-point answer gets a 20-point
  // sign.
  look.font = Font(label->FontSize() - 4, QStringLiteral("Arial"));
  // A gap narrower than the letter in the substituted face would cut it: widen it about its middle.
  const double need = (QFontMetrics(forms::QtFontOf(look.font)).boundingRect(letter).width() + 2) * forms::kTwipsPerPixel;
  if (width < need) {
    // For a gap of 200 and a need of 300 the left edge moves back by 50, which keeps the sign
    // centred.
    left -= (need - width) / 2;
    width = need;
  }
  forms::Label* l = AddLabel(name, letter, left, label->Top(), width, label->Height(), label->widget()->parentWidget());
  // Without a filled background, a sign wider than its gap does not cover the letters beside it.
  l->setBackStyle(0);
  // Part of the label's text: a click on it is a click on the label.
  l->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  look = kept;
  return l;
}

// ---------------------------------------------------------------- handlers

forms::Label* EhtmaalWindow::LabelOf(Answer answer) const {
  switch (answer) {
    case Answer::Label13: return Label13;
    case Answer::Label12: return Label12;
    case Answer::Label15: return Label15;
    case Answer::Label26: return Label26;
    case Answer::Label28: return Label28;
    case Answer::Label52: return Label52;
    case Answer::Label67: return Label67;
    case Answer::Label20: return Label20;
    case Answer::Label79: return Label79;
    case Answer::Label88: return Label88;
  }
  // Reached only for a value outside the enumeration; BuildAnswers uses the result without a null
  // test.
  return nullptr;
}

ehtmaal::GivenTexts EhtmaalWindow::Givens() const {
  ehtmaal::GivenTexts t;
  // Array positions 0 to 5 correspond to box keys 1 to 6.
  for (int i = 0; i < 6; ++i) t[i] = Text1[i + 1]->Text();
  return t;
}

void EhtmaalWindow::ReadGivens() {
  // If the reading throws, the assignment does not happen, so fields and the scratch boxes keep
  // their former contents.
  fields = ehtmaal::ReadGivens(design_.given, Givens());
  // With the union given the reading leaves both scratch texts empty, and the boxes then keep what
  // Draw last wrote.
  if (!fields.tempmkaam.isEmpty()) tempmkaam->setText(fields.tempmkaam);
  if (!fields.tempbast.isEmpty()) tempbast->setText(fields.tempbast);
}

void EhtmaalWindow::HideSteps() { ResetTo(ResetKind::HideFrames); }

// Replaces the givens, the scratch boxes and fields together, so that they describe the same
// exercise. It does not hide an open answer; Command1_Click does that first.
void EhtmaalWindow::Draw(const ehtmaal::Ranges& ranges) {
  const ehtmaal::Exercise ex = ehtmaal::Generate(design_.given, ranges);
  for (int i = 0; i < 6; ++i) Text1[i + 1]->setText(ex.givens[i]);
  if (alftemp) {
    alftemp->setText(ex.alftemp);
    baatemp->setText(ex.baatemp);
  }
  tempmkaam->setText(ex.fields.tempmkaam);
  tempbast->setText(ex.fields.tempbast);
  // These fields serve until the next answer click, which reads the boxes again and so takes in
  // any typed change.
  fields = ex.fields;
}


void EhtmaalWindow::Command1_Click() {
  // Hiding comes first, so that no answer to the former exercise stays beside the new givens; the
  // hand-over comes last, when the new ones are in their boxes.
  HideSteps();
  Draw(design_.questionRanges);
  HandOverNow();
}

void EhtmaalWindow::Command2_Click() { Hide(); }

void EhtmaalWindow::Form_DblClick() { HideSteps(); }

void EhtmaalWindow::ShowAnswer(Answer answer) {
  // At most one answer is open at a time, and a failed click also closes the one before.
  HideSteps();
  const ehtmaal::AnswerPlace p = ehtmaal::PlaceOf(design_.given, answer);
  forms::TextBox* numerator = Text1[p.numeratorBox];
  forms::TextBox* denominator = Text1[p.denominatorBox];
  // Bad givens end the click here: frame and circle stay hidden, the two boxes are
  // emptied, and nothing is handed over.
  const bool ok = RunSteps({numerator, denominator}, [&] {
    // Reading and computing come before the first show(), so an exception here leaves nothing half
    // shown.
    ReadGivens();
    const ehtmaal::FractionText t = ehtmaal::AnswerOf(design_.given, answer, fields);
    Circles.at(p.circle)->widget()->show();
    forms::Frame* frame = Frames.at(p.frame);
    frame->widget()->show();
    // The frame returns to its designed place at each showing, wherever it stood before.
    frame->Move(p.left, p.top);
    WriteText(numerator, t.numerator);
    WriteText(denominator, t.denominator);
  });
  // Only a successful answer is handed over: any of the ten when the intersection is given,
  // otherwise only those of the right column.
  if (ok && p.handsOver) HandOverNow();
}

}  // namespace topics

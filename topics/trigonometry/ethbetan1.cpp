/*
 * Builds the sixteen panels once from a table of formula pieces, and afterwards only switches
 * which of them are visible. The constructor lays out the header first, then each page's statement
 * and, hanging from its bottom edge, its proof. AddPanel measures the rows and LayOutPieces places
 * their pieces from right to left, calling itself for the two parts of a fraction. The measuring
 * methods must keep to the same geometry as the placing one, and all of them read the face and
 * weight from the shared `look`. Stepping reads the page from Label70 and leaves it in PageIndex
 * for the right press.
 */
#include "topics/trigonometry/ethbetan1.h"

#include <QFontMetricsF>
#include <algorithm>
#include <limits>

#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"
#include "topics/common/colours.h"
#include "topics/common/topic_list.h"

namespace {

using Piece = ethbetan1::Piece;
using Row = ethbetan1::Row;

QString U8(const char* s) { return QString::fromUtf8(s); }
Piece T(const char* s) { return {Piece::Text, U8(s), {}, {}}; }
Piece Pw(const char* s) { return {Piece::Power, U8(s), {}, {}}; }
Piece Half() { return {Piece::Half, {}, {}, {}}; }
// The brackets of a group that holds no letters of its own, by the shapes they show: ")"
// at its right end, "(" at its left.
Piece Opens() { return {Piece::Glyph, QStringLiteral(")"), {}, {}}; }
Piece Closes() { return {Piece::Glyph, QStringLiteral("("), {}, {}}; }
// Both parts are taken by value and moved on, so the nested lists in the table below end up owned
// by the piece.
Piece Fr(std::vector<Piece> numerator, std::vector<Piece> denominator) {
  return {Piece::Fraction, {}, std::move(numerator), std::move(denominator)};
}

constexpr platform::Colour kNavy = platform::RGB(0, 0, 128);
constexpr platform::Colour kDarkRed = platform::RGB(64, 0, 0);
constexpr double kLeft = 300, kWidth = 28200;
constexpr double kStatementSize = 28, kProofSize = 22;
// TextWidth adds this on both sides of a text, 200 in all, so neighbouring pieces keep a gap
// without separate spaces.
constexpr double kPadding = 100;
// Powers and the halves are written this much smaller than their row.
constexpr double kPowerShare = 0.6;

// The statement and the proof of each page, row by row; a row beginning with "=" goes on
// from the row above.
struct Page {
  std::vector<Row> statement, proof;
};

// Entry i is page i + 1, and the constructor reads entries 0 to 7, so there must be eight. The
// first piece of a row stands furthest right. A power must directly follow its text or another
// power, because LayOutPieces drops one that comes after a ½ or a fraction.
std::vector<Page> Pages() {
  return {
      {{{Fr({T("جا2أ")}, {T("1 + جتا2أ")}), T("= ظاأ")}},
       {{Fr({T("2جاأ جتاأ")}, {T("1 + 2جتا"), Pw("2"), T("أ - 1")}), T("="), Fr({T("جاأ")}, {T("جتاأ")}),
         T("= ظاأ")}}},
      {{{T("جا3س=3جاس-4جا"), Pw("3"), T("س")}},
       {{T(" جا(2س + س)=جا2س جتاس+جتا2س جاس")},
        {T("= 2جاس جتاس جتاس + (2جتا"), Pw("2"), T("س - 1) جاس")},
        {T("= 2جاس جتا"), Pw("2"), T("س + 2جتا"), Pw("2"), T("س جاس - جاس")},
        {T("4جاس جتا"), Pw("2"), T("س - جاس = 4جاس (1 - جا"), Pw("2"), T("س) - جاس")},
        {T("= 4جاس - 4جا"), Pw("3"), T("س - جاس = 3جاس - 4جا"), Pw("3"), T("س")}}},
      {{{Fr({T("جا(أ + ب)")}, {T("جتاأ جتاب")}), T("= ظاأ + ظاب")}},
       {{Fr({T("جاأ جتاب + جتاأ جاب")}, {T("جتاأ جتاب")})},
        {Fr({T("جاأ جتاب")}, {T("جتاأ جتاب")}), T("+"), Fr({T("جتاأ جاب")}, {T("جتاأ جتاب")}),
         T("= ظاأ + ظاب")}}},
      {{{T("جتا(أ - ب) + جتا(أ + ب)= 2جتاأ جتاب")}},
       {{T("جتاأجتاب"), T("+جاأجاب"), T("+جتاأجتاب"), T("-جاأجاب"), T("=2جتاأجتاب")}}},
      {{{Fr({T("2جاأ - جا2أ")}, {T("2جا"), Pw("3"), T("أ")}), T("="), Half(), T("قا"), Pw("2"), Opens(), Half(),
         T("أ"), Closes()}},
       {{Fr({T("2جاأ - 2جاأ جتاأ")}, {T("2جا"), Pw("3"), T("أ")}), T("="),
         Fr({T("2جاأ (1 - جتاأ)")}, {T("2جا"), Pw("3"), T("أ")})},
        {T("="), Fr({T("1 - جتاأ")}, {T("جا"), Pw("2"), T("أ")}), T("="),
         Fr({T("1 - جتاأ")}, {T("1 - جتا"), Pw("2"), T("أ")}), T("="),
         Fr({T("1 - جتاأ")}, {T("(1 - جتاأ)(1 + جتاأ)")}), T("="), Fr({T("1")}, {T("1 + جتاأ")})},
        {T("="), Fr({T("1")}, {T("1 + 2جتا"), Pw("2"), Opens(), Half(), T("أ"), Closes(), T("- 1")}), T("="), Half(), T("قا"),
         Pw("2"), Opens(), Half(), T("أ"), Closes()}}},
      {{{T("قتا2س+ظتا2س"), T("="), T("ظتاس"), T("واوجد ظتا 15")}},
       {{Fr({T("1")}, {T("جا2س")}), T("+"), Fr({T("جتا2س")}, {T("جا2س")}), T("="),
         Fr({T("1 + جتا2س")}, {T("جا2س")})},
        {T("="), Fr({T("1 + 2جتا"), Pw("2"), T("س - 1")}, {T("2جاس جتاس")}), T("="), Fr({T("جتاس")}, {T("جاس")}),
         T("= ظتاس")},
        {T("ظتا15= قتا30+ظتا30")}}},
      {{{T("جا(أ + ب) جا(أ - ب) = جا"), Pw("2"), T("أ - جا"), Pw("2"), T("ب")}},
       {{T("(جاأ جتاب + جتاأ جاب)(جاأ جتاب - جتاأ جاب)")},
        {T("= جا"), Pw("2"), T("أ جتا"), Pw("2"), T("ب - جتا"), Pw("2"), T("أ جا"), Pw("2"), T("ب")},
        {T("= جا"), Pw("2"), T("أ (1 - جا"), Pw("2"), T("ب) - جا"), Pw("2"), T("ب (1 - جا"), Pw("2"), T("أ)")},
        {T("= جا"), Pw("2"), T("أ - جا"), Pw("2"), T("أ جا"), Pw("2"), T("ب - جا"), Pw("2"), T("ب + جا"), Pw("2"),
         T("أ جا"), Pw("2"), T("ب = جا"), Pw("2"), T("أ - جا"), Pw("2"), T("ب")}}},
      {{{T("ظتاب - ظاب = 2 ظتا 2ب")}},
       {{Fr({T("جتاب")}, {T("جاب")}), T("-"), Fr({T("جاب")}, {T("جتاب")}), T("="),
         Fr({T("جتا"), Pw("2"), T("ب - جا"), Pw("2"), T("ب")}, {T("جاب جتاب")})},
        {T("="), Fr({T("جتا2ب")}, {Half(), T("جا2ب")}), T("= 2 ظتا 2ب")}}},
  };
}

// The frame shapes of the panels, statements first.
const char* const kStatementShapes[8] = {"Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8", "Shape9", "Shape10"};
const char* const kProofShapes[8] = {"Shape11", "Shape13", "Shape14", "Shape15", "Shape16", "Shape17", "Shape18", "Shape20"};
// A statement takes colour i % 4 and its proof (i + 1) % 4, so the two frames of a page differ:
// page 4 has magenta above yellow.
const platform::Colour kInks[4] = {topics::kYellow, topics::kCyan, topics::kGreen, topics::kMagenta};

// Decides the height of a row in AddPanel. A ½ does not count, since it is small enough to stand
// in a row of ordinary height.
bool HasFraction(const Row& row) {
  return std::any_of(row.begin(), row.end(), [](const Piece& p) { return p.kind == Piece::Fraction; });
}

}  // namespace

// The order matters: LayOutHeader leaves `look` with the bold Arabic font whose face and size
// alone the panels change, and a proof needs the finished height of its statement to know where to
// begin.
ethbetan1::ethbetan1() : TopicWindow(QStringLiteral("ethbetan1"), platform::DedicationCaption()) {
  setBackColor(kNavy);
  LayOutHeader();
  const std::vector<Page> pages = Pages();
  for (int i = 0; i < 8; ++i) {
    const QString face = i == 7 ? QStringLiteral("Arabic Transparent") : QStringLiteral("Arial");
    frms[static_cast<size_t>(i)] =
        AddPanel(QStringLiteral("frms%1").arg(i + 1), kStatementShapes[i], 1500, topics::kBlack, kInks[i % 4],
                 topics::kYellow, kStatementSize, face, pages[static_cast<size_t>(i)].statement);
    auto* s = frms[static_cast<size_t>(i)];
    frmg[static_cast<size_t>(i)] =
        AddPanel(QStringLiteral("frmg%1").arg(i + 1), kProofShapes[i], s->Top() + s->Height() + 200,
                 i == 3 ? kDarkRed : topics::kBlack, kInks[(i + 1) % 4], topics::kWhite, kProofSize,
                 QStringLiteral("Arial"), pages[static_cast<size_t>(i)].proof);
  }
  Label70->MouseDown = [this](int Button, int Shift, float X, float Y) { Label70_MouseDown(Button, Shift, X, Y); };
  Label172->Click = [this] { Label172_Click(); };
}

// Works from the right edge leftward: the page number, then the words beside it, while the way
// back stands at the left. Each frame is its label widened by 60 on every side, as with the
// number's 900 + 120 = 1020.
void ethbetan1::LayOutHeader() {
  look.font = {QStringLiteral("Arial"), 48, true, false, false, topics::kArabicCharset};
  look.fore = topics::kWhite;
  look.back = topics::kBlack;
  const double numberHeight = LineHeight(48);
  Label70 = AddLabel("Label70", "1", kLeft + kWidth - 1100, 150, 900, numberHeight);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, Label70->Left() - 60, 90, 1020, numberHeight + 120);
  look.font.size = 24;
  // The window's own colour, so the words that follow show no black box as the number does.
  look.back = kNavy;
  const double wordsHeight = LineHeight(24);
  // Centres the lower line of words on the taller number: with heights of 1100 and 600 the words
  // start 250 further down.
  const double wordsTop = 150 + (numberHeight - wordsHeight) / 2;
  const double proveWidth = TextWidth(U8("اثبت أن"), 24);
  Label112 = AddLabel("Label112", U8("اثبت أن"), Label70->Left() - 600 - proveWidth, wordsTop, proveWidth, wordsHeight);
  Shape12 = AddShape("Shape12", forms::kShapeRectangle, Label112->Left() - 60, wordsTop - 60, proveWidth + 120,
                     wordsHeight + 120);
  look.fore = topics::kGreen;
  const double backWidth = TextWidth(U8("عودة للاولى"), 24);
  Label172 = AddLabel("Label172", U8("عودة للاولى"), kLeft + 300, wordsTop, backWidth, wordsHeight);
  Label172->setToolTipText(platform::DedicationCaption());
  Shape19 = AddShape("Shape19", forms::kShapeRectangle, Label172->Left() - 60, wordsTop - 60, backWidth + 120,
                     wordsHeight + 120);
  for (auto* s : {Shape2, Shape12, Shape19}) s->setBorderColor(topics::kWhite);
}

// Measures with the face and weight `look` holds at the moment, changing only the size in a copy.
// The pixel width is turned into twips before the padding is added, as positions here are in
// twips.
double ethbetan1::TextWidth(const QString& text, double fontSize) const {
  forms::FontSpec f = look.font;
  f.size = fontSize;
  return QFontMetricsF(forms::QtFontOf(f)).horizontalAdvance(text) * forms::kTwipsPerPixel + 2 * kPadding;
}

double ethbetan1::LineHeight(double fontSize) const {
  forms::FontSpec f = look.font;
  f.size = fontSize;
  return QFontMetricsF(forms::QtFontOf(f)).height() * forms::kTwipsPerPixel + 60;
}

// Each kind counts on its own. Lines start from 2, so the first is Line3, which leaves Line1 and
// Line2 free for the crossing strokes in AddPanel.
QString ethbetan1::NextName(const char* kind) {
  const QString k = QString::fromLatin1(kind);
  if (k == "Line") return QStringLiteral("Line%1").arg(++lines_);
  if (k == "Text") return QStringLiteral("Text%1").arg(++texts_);
  // The header's labels keep their own numbers.
  do {
    ++labels_;
  } while (labels_ == 70 || labels_ == 112 || labels_ == 172);
  return QStringLiteral("Label%1").arg(labels_);
}

// `x` is the left edge reached so far: each piece first takes its width off it and is then placed
// there, so pieces touch without overlapping. `last` is the label a power may be attached to.
double ethbetan1::LayOutPieces(QWidget* panel, const std::vector<Piece>& pieces, double right, double top,
                               double height, double fontSize, std::vector<forms::Control*>* made,
                               double floor) {
  const double line = LineHeight(fontSize);
  // Centres one line of text in the band. In a fraction row of 2 × line + 60 this is half a line
  // and 30 below the top, which brings the text level with the bar.
  const double textTop = top + (height - line) / 2;
  forms::Control* last = nullptr;
  double x = right;
  for (const Piece& p : pieces) {
    switch (p.kind) {
      case Piece::Glyph:
      case Piece::Text: {
        look.font.size = fontSize;
        const double w = TextWidth(p.text, fontSize);
        x -= w;
        last = p.kind == Piece::Glyph ? AddGlyph(NextName("Label"), p.text, x, textTop, w, line, panel)
                                      : AddLabel(NextName("Label"), p.text, x, textTop, w, line, panel);
        if (made) made->push_back(last);
        break;
      }
      case Piece::Power: {
        // `last` is null at the start of a row and after a ½ or a fraction, and a power there is
        // left out without taking any width.
        if (!last) break;
        look.font.size = fontSize;
        auto* power = AddExponent(last, NextName("Text"), p.text, panel);
        const double w = TextWidth(p.text, power->FontSize());
        const double h = LineHeight(power->FontSize());
        x -= w;
        // Replaces whatever place AddExponent chose, so the power takes exactly the width counted
        // off `x`. The larger of the two tops is the lower position, which is how the floor holds
        // it down.
        power->Move(x, std::max(textTop - PowerRise(fontSize), floor), w, h);
        break;
      }
      case Piece::Half: {
        look.font.size = fontSize * kPowerShare;
        const double w = TextWidth("2", look.font.size);
        // Takes off the spare 60 that LineHeight adds, to keep the two stacked digits close
        // together.
        const double rowHeight = LineHeight(look.font.size) - 60;
        x -= w;
        const topics::Fraction half = AddFraction(NextName("Text"), NextName("Line"), NextName("Text"),
                                                  NextName("Text"), x, std::max(textTop - HalfRise(fontSize), floor),
                                                  w, rowHeight, panel);
        half.numerator->setText("1");
        half.denominator->setText("2");
        half.bar->setBorderWidth(1);
        last = nullptr;
        break;
      }
      // The fraction starts at the band's top, not at the text's, so it needs a band of 2 × line +
      // 60. With a line of 400 the bar is at 430 and the denominator runs from 460 to 860, which
      // fills the band.
      case Piece::Fraction: {
        const double numeratorWidth = PiecesWidth(p.numerator, fontSize);
        const double denominatorWidth = PiecesWidth(p.denominator, fontSize);
        const double w = std::max(numeratorWidth, denominatorWidth);
        x -= w;
        const double barY = top + line + 30;
        // The argument is the right edge that centres the part over the bar. With x = 1000, a bar
        // of 2000 and a numerator of 1200 it is 2600, leaving 400 free at either end.
        LayOutPieces(panel, p.numerator, x + (w + numeratorWidth) / 2, top, line, fontSize, made, floor);
        // The nested call may have left the size at that of a ½, so it is set again.
        look.font.size = fontSize;
        AddLine(NextName("Line"), x, barY, x + w, barY, panel)->setBorderWidth(2);
        LayOutPieces(panel, p.denominator, x + (w + denominatorWidth) / 2, barY + 30, line, fontSize, made,
                     barY + 30);
        last = nullptr;
        break;
      }
    }
  }
  return x;
}

double ethbetan1::PowerRise(double fontSize) const { return LineHeight(fontSize * kPowerShare) / 3; }

// Sets the ½ around the middle of the text line. With a small line of 300 and a full one of 500
// the rise is 300 - 30 - 250 = 20, so the digit row of 240 ends at 220, which is 30 above the
// middle.
double ethbetan1::HalfRise(double fontSize) const {
  return LineHeight(fontSize * kPowerShare) - 30 - LineHeight(fontSize) / 2;
}

// Repeats the vertical sums of LayOutPieces without making controls, so a change to either must be
// made in both. In a plain row with a line of 600 the text starts 100 down; a small line of 384
// raises a power by 128, giving a reach of 28.
double ethbetan1::Reach(const std::vector<Piece>& pieces, double top, double height, double fontSize) const {
  const double line = LineHeight(fontSize);
  const double textTop = top + (height - line) / 2;
  double highest = top;
  for (const Piece& p : pieces) {
    switch (p.kind) {
      case Piece::Glyph:
      case Piece::Text:
        highest = std::min(highest, textTop);
        break;
      case Piece::Power:
        highest = std::min(highest, textTop - PowerRise(fontSize));
        break;
      case Piece::Half:
        highest = std::min(highest, textTop - HalfRise(fontSize));
        break;
      case Piece::Fraction:
        // A denominator lies below the bar, so only the numerator can rise.
        highest = std::min(highest, top - Reach(p.numerator, top, line, fontSize));
        break;
    }
  }
  return top - highest;
}

// Must add up the same widths that LayOutPieces takes off, or the parts of a fraction would no
// longer be centred. A fraction counts as its wider part, and an empty list gives 0.
double ethbetan1::PiecesWidth(const std::vector<Piece>& pieces, double fontSize) const {
  double w = 0;
  for (const Piece& p : pieces) {
    switch (p.kind) {
      case Piece::Glyph:
      case Piece::Text:
        w += TextWidth(p.text, fontSize);
        break;
      case Piece::Power:
        w += TextWidth(p.text, fontSize * kPowerShare);
        break;
      case Piece::Half:
        w += TextWidth("2", fontSize * kPowerShare);
        break;
      case Piece::Fraction:
        w += std::max(PiecesWidth(p.numerator, fontSize), PiecesWidth(p.denominator, fontSize));
        break;
    }
  }
  return w;
}

// Heights are summed before anything is made, because the frame and its border need the total
// first. The rows are then placed from the same stored heights.
forms::Frame* ethbetan1::AddPanel(const QString& name, const char* shapeName, double top, platform::Colour back,
                                  platform::Colour frameColour, platform::Colour ink, double fontSize,
                                  const QString& face, const std::vector<Row>& rows) {
  const double line = LineHeight(fontSize);
  look.font.name = face;
  look.back = back;
  look.fore = ink;
  std::vector<double> heights;
  double height = 240;
  for (const Row& row : rows) {
    // A fraction row holds two lines and the bar's 60; a plain one has a third of a line to spare,
    // half of it above the text for powers.
    heights.push_back(HasFraction(row) ? 2 * line + 60 : line + line / 3);
    height += heights.back() + 120;
  }
  // The first row starts as far lower as its powers rise, so they stay off the frame above.
  const double headroom = rows.empty() ? 0 : Reach(rows.front(), 0, heights.front(), fontSize);
  height += headroom;
  auto* panel = Hidden(AddFrame(name, kLeft, top, kWidth, height + 120));
  auto* shape = AddShape(shapeName, forms::kShapeRectangle, 60, 60, kWidth - 120, height, panel);
  shape->setBorderColor(frameColour);
  shape->setBorderWidth(2);
  double y = 180 + headroom;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Only a leading text counts, so a row that opens with a fraction starts at the ordinary edge.
    // A continued row begins 1000 further left.
    const bool going = !rows[i].empty() && rows[i].front().kind == Piece::Text && rows[i].front().text.startsWith('=');
    std::vector<forms::Control*> made;
    // A row going on from the one above stands in from the right edge.
    // A row has no bar above it for its powers to keep clear of.
    LayOutPieces(panel, rows[i], kWidth - (going ? 1600 : 600), y, heights[i], fontSize, &made,
                 std::numeric_limits<double>::lowest());
    // The fourth proof crosses out + جاأجاب and − جاأجاب, which cancel.
    if (name == "frmg4" && made.size() == 5) {
      look.fore = topics::kRed;
      for (auto [index, lineName] : {std::pair{size_t{1}, "Line2"}, std::pair{size_t{3}, "Line1"}}) {
        const forms::Control* term = made[index];
        auto* stroke = AddLine(lineName, term->Left() + 60, term->Top() + term->Height() - 60,
                               term->Left() + term->Width() - 60, term->Top() + 60, panel);
        stroke->setBorderWidth(3);
        (index == 1 ? Line2 : Line1) = stroke;
      }
      // Gives the rows after this one the panel's own ink again.
      look.fore = ink;
    }
    y += heights[i] + 120;
  }
  return panel;
}

void ethbetan1::ResetQuestion() {
  for (auto* p : frms) p->setVisible(false);
  for (auto* p : frmg) p->setVisible(false);
}

// PageIndex is not set here, which is why Form_MouseDown also looks at the caption for page 1.
void ethbetan1::Form_Load() {
  ResetQuestion();
  frms[0]->setVisible(true);
  Label70->setCaption("1");
}

// The caption is the page counter: it is read, stepped, written and read back. From 8 a step
// forward gives 9 and becomes 1; from 1 a step back gives 0 and becomes 8. The proof is hidden
// too, so each page opens with its statement alone.
void ethbetan1::StepPage(int by) {
  ResetQuestion();
  topics::WriteBox(Label70, topics::ReadBox(Label70) + by);
  PageIndex = topics::ReadBox(Label70);
  if (PageIndex.Value() == 9) {
    PageIndex = 1;
    Label70->setCaption("1");
  } else if (PageIndex.Value() == 0) {
    PageIndex = 8;
    Label70->setCaption("8");
  }
  // After the wrap the page is between 1 and 8, so the index stays between 0 and 7.
  frms[static_cast<size_t>(PageIndex.Value()) - 1]->setVisible(true);
}

void ethbetan1::NextPage() { StepPage(1); }

void ethbetan1::PreviousPage() { StepPage(-1); }

void ethbetan1::Form_DblClick() { NextPage(); }

// Shows the proof and never hides it: a second right press changes nothing, and the proof stays
// until ResetQuestion runs.
void ethbetan1::Form_MouseDown(int Button, int Shift, float X, float Y) {
  if (Button != forms::kRightButton) return;
  // Page 1 right after load, before PageIndex holds anything.
  if (Label70->Caption() == "1") frmg[0]->setVisible(true);
  const double page = PageIndex.Value();
  if (!PageIndex.IsEmpty() && page >= 1 && page <= 8) frmg[static_cast<size_t>(page) - 1]->setVisible(true);
}

// The label is 900 wide, so its right 400 step forward and the rest back, whichever button is
// pressed.
void ethbetan1::Label70_MouseDown(int Button, int Shift, float X, float Y) {
  if (X > 500) {
    NextPage();
  } else {
    PreviousPage();
  }
}

// The window is hidden, not destroyed, so its panels and PageIndex keep their state.
void ethbetan1::Label172_Click() {
  setVisible(false);
  topics::ShowTopicList();
}

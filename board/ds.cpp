/*
 * Builds the board's window in code, ties its controls to their handlers, and runs start-up, close
 * and the plain click. The constructor makes the controls first and binds events last, since
 * binding writes through the control pointers. Start-up is a later step: it obtains the palette,
 * takes the first fill colour from it, and sets the starting tool, pen and page numbers in the
 * shared board state. A palette factory has to be installed before the board first loads, or
 * start-up stops there. The layout is given in twips, but start-up's toolbar collapse switches the
 * board to pixels, and sizes set after it are pixels.
 */
#include "board/ds.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <map>
#include <QPointer>

#include "board/PaletteWindow.h"
#include "board/Texts.h"
#include "platform/basic.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/forms/layout.h"
#include "platform/forms/picture.h"
#include "platform/forms/twips.h"
#include "platform/services/paths.h"
#include "platform/services/windows.h"
#include "platform/symbols.h"

namespace {

using platform::Colour;

// Colours are written blue, green, red from the high byte down: 0x0000FFFF has no blue and full
// green and red, which makes yellow. Read as RGB, the tables below would come out with red and
// blue swapped.
constexpr Colour kYellow = 0x0000FFFFu;
constexpr Colour kWhite = 0x00FFFFFFu;
constexpr Colour kBlack = 0x00000000u;

// Bold unless told otherwise; the clock's read-outs pass false.
forms::FontSpec Arabic(double size, bool bold = true) {
  return forms::StoredFont(QStringLiteral("Arabic Transparent"), size, bold);
}

using forms::Place;
using forms::Resource;

// The style is set to 1 for each button made here; a button that needs another style changes it
// after the call, as Command24 does.
forms::CommandButton* Button(QWidget* in, const char* name, const QString& caption, Colour back, double size,
                             const QString& tip) {
  auto* b = new forms::CommandButton(in, QString::fromLatin1(name));
  b->setCaption(caption);
  b->setStyle(1);
  b->setBackColor(back);
  b->setFontSpec(Arabic(size));
  b->setToolTipText(tip);
  return b;
}

// The index is the control's place in its array; -1 marks a control that stands alone. An array
// member takes its array's own name, so its name and the array's cannot drift apart.
forms::Label* Label(QWidget* in, const QString& name, int index, const QString& caption) {
  auto* l = new forms::Label(in, name, index);
  l->setCaption(caption);
  return l;
}

forms::Label* Label(QWidget* in, const char* name, const QString& caption) {
  return Label(in, QString::fromLatin1(name), -1, caption);
}

// The waiting text shows as the board will print it: the board's own face and size, one
// line per printed line, never wrapped (its width is the board's measure of that text).
class WaitingTextLabel : public forms::Label {
 public:
  // The board is both the parent and the source of the text metrics. As a child, the label is
  // destroyed with the board, so the stored pointer stays good for its lifetime. The board is
  // still under construction here, so the pointer is only kept, not used.
  WaitingTextLabel(ds* board, const QString& caption) : forms::Label(board, QStringLiteral("lbltxt")), board_(board) {
    setCaption(caption);
  }

 protected:
  // Replaces the base label's painting altogether. The text starts at the label's corner and is
  // clipped to the label, so the label must be sized with the board's TextWidth and TextHeight, as
  // start-up does, or the end of the text is cut off.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // With back style 0 nothing is filled, and the drawing under the label shows between the
    // letters.
    if (BackStyle() != 0) p.fillRect(rect(), BackQColor());
    p.setPen(ForeQColor());
    board_->DrawPrintedText(p, QPoint(0, 0), Caption());
  }

 private:
  ds* board_;
};

// White on black and centred, the common look of the drawing panel's texts. Serves array members
// and, with index -1, single labels.
forms::Label* PanelLabel(QWidget* in, const QString& name, int index, const QString& caption, double size) {
  auto* l = Label(in, name, index, caption);
  l->setBackColor(kBlack);
  l->setForeColor(kWhite);
  l->setFontSpec(Arabic(size));
  l->setAlignment(forms::kAlignCenter);
  return l;
}

// Gives its argument back, so making, placing and hiding fit in one expression. Hiding a child
// explicitly also keeps it hidden when its parent is shown later; children without this call
// appear together with their parent.
template <class T>
T* Hidden(T* c) {
  c->hide();
  return c;
}

// Picture pixels of the toolbar's picture to twips inside the toolbar.
QRectF PictureTwips(const QRect& r) {
  // Converts the width and height rather than the right and bottom edges: QRect counts its right
  // edge inclusively, so a rectangle at 10 that is 20 wide has right() 29, and using that would
  // lose a pixel.
  return QRectF(forms::PixelsToTwips(r.left()), forms::PixelsToTwips(r.top()), forms::PixelsToTwips(r.width()),
                forms::PixelsToTwips(r.height()));
}

}  // namespace

// -------------------------------------------------------------------------- layout

ds::ds() : Form(QStringLiteral("ds")) {
  // These are the design values. Start-up later replaces several of them, among them the yellow
  // drawing colour, the draw width of 1, the font size and the twips scale.
  setCaption(board::BoardCaption());
  setBackColor(kWhite);
  setForeColor(kYellow);
  setFillColor(kYellow);
  setWindowState(forms::kWindowMaximized);
  setBorderStyle(forms::kBorderSizable);
  setAutoRedraw(true);
  setScaleMode(forms::kScaleTwips);
  setKeyPreview(true);
  setFont(Arabic(32.25));
  setDrawWidth(1);
  setIcon(Resource(":/board/icon.png"));

  // The two stamp boxes, this one and OPB, count in pixels while the board itself is laid out in
  // twips, so coordinates must not be carried from one to the other unconverted.
  NPB = Hidden(new forms::PictureBox(this, "NPB"));
  NPB->Move(0, 0, 612, 2220);
  NPB->setBackColor(kBlack);
  NPB->setScaleMode(forms::kScalePixels);
  NPB->setAutoRedraw(true);

  BuildToolbar();

  // Slots are numbered from 1 to match the page numbers. pic[0] stays null, so a loop over the
  // array has to start at 1.
  for (int i = 1; i <= 20; ++i) pic[i] = Hidden(new forms::PictureBox(this, QStringLiteral("pic%1").arg(i)));

  BuildClock();

  Picture4 = Hidden(new forms::PictureBox(this, "Picture4"));

  BuildPanel();

  pich = Hidden(new forms::PictureBox(this, "pich"));

  BuildLists();

  Picture2 = Hidden(new forms::PictureBox(this, "Picture2"));
  Picture1 = Hidden(new forms::PictureBox(this, "Picture1"));

  OPB = Hidden(new forms::PictureBox(this, "OPB"));
  OPB->Move(0, 0, 1980, 750);
  OPB->setBackColor(kWhite);
  OPB->setScaleMode(forms::kScalePixels);
  OPB->setAutoRedraw(true);
  OPB->setPicture(Resource(":/board/opb.png"));

  Image5 = Hidden(new forms::Image(this, "Image5"));
  // With stretch on, the picture is scaled to the control, so the control's size decides how large
  // it shows. The stamp template's size buttons depend on this.
  Image5->setStretch(true);
  Image6 = Hidden(new forms::Image(this, "Image6"));
  Image6->setStretch(true);
  Original = Hidden(new forms::Image(this, "Original"));
  NewImage = Hidden(new forms::Image(this, "NewImage"));
  Shape7 = Hidden(new forms::Shape(this, "Shape7"));
  Shape6 = Hidden(new forms::Shape(this, "Shape6"));
  lbltxt = Hidden(new WaitingTextLabel(this, QStringLiteral("Label3")));
  Line7 = Hidden(new forms::Line(this, "Line7"));
  Image2 = Hidden(new forms::Image(this, "Image2"));
  shpTemp = Hidden(new forms::Shape(this, "shpTemp"));
  lblMove = Hidden(Label(this, "lblMove", QString()));
  lblMove->setBorderStyle(1);
  Shp = Hidden(new forms::Shape(this, "Shp"));
  Image1 = Hidden(new forms::Image(this, "Image1"));
  Image1->setStretch(true);
  Line4 = Hidden(new forms::Line(this, "Line4"));
  Line5 = Hidden(new forms::Line(this, "Line5"));
  Line6 = Hidden(new forms::Line(this, "Line6"));
  Shape2 = Hidden(new forms::Shape(this, "Shape2"));
  Shape1 = Hidden(new forms::Shape(this, "Shape1"));
  Line3 = Hidden(new forms::Line(this, "Line3"));
  Line2 = Hidden(new forms::Line(this, "Line2"));
  Label1 = Hidden(Label(this, "Label1", QStringLiteral("Label1")));
  Line1 = Hidden(new forms::Line(this, "Line1"));

  Label2 = Hidden(Place(Label(this, "Label2", QStringLiteral("Label2")), 8850, 180, 5895, 1050));
  Label2->setBackColor(0x0080FFFFu);
  Label2->setForeColor(platform::SystemColour(platform::kHighlight));
  Label2->setAlignment(forms::kAlignCenter);
  Label2->setRightToLeft(true);
  Label2->setFontSpec(Arabic(26.25));

  // Both calls need the finished controls. A control added to the board must be made above this
  // point, because the pointers hold nothing usable until they are assigned.
  LayOutMouseTools();
  BindEvents();
}

ds::~ds() = default;

// Everything here is a child of Picture3, placed in twips from its corner. Moving or hiding the
// toolbar therefore carries its keys along, and shrinking it clips them without moving or hiding
// them one by one.
void ds::BuildToolbar() {
  // Tall enough for its lowest row (the fill options, "رموز", RT, S, A, N, R, the stamp
  // sizes and the labels under the options) inside its border: that row lies at the foot
  // of the symbol picture.
  Picture3 = Hidden(Place(new forms::PictureBox(this, "Picture3"), 2310, 240, 7635, 3465));
  Picture3->setToolTipText(QStringLiteral("اسحب لتحريك النافذة"));
  Picture3->setAutoRedraw(false);
  Picture3->setBackColor(0x000000FFu);
  Picture3->setPicture(Resource(":/toolbar/symbols.png"));
  QWidget* tb = Picture3;

  Command22 = Place(Button(tb, "Command22", "N", 0x00FF8080u, 9.75, QStringLiteral("نصوص جاهزة")), 2640, 3060, 240, 250);
  Command24 = Place(Button(tb, "Command24", "RT", kBlack, 8.25, QStringLiteral("دوران 90")), 1620, 3060, 345, 250);
  // Undoes the style 1 that the helper gave this button.
  Command24->setStyle(0);
  Command23 = Place(Button(tb, "Command23", "A", 0x00FFC0C0u, 9.75, QStringLiteral("استرجاع الفونت العادى")), 2340, 3060,
                    240, 250);
  Command20 = Place(Button(tb, "Command20", "S", 0x00FFFFC0u, 9.75, QStringLiteral("الشبكة البيانية")), 2025, 3060, 270, 250);
  Command16 = Place(Button(tb, "Command16", "exit", 0x0000C0C0u, 8.25, QStringLiteral("نسخة من اخر رموز رياضية")), 795,
                    105, 420, 250);
  Command15 = Hidden(
      Place(Button(tb, "Command15", "R", 0x00FF8080u, 9.75, QStringLiteral("نسخة من اخر نص")), 2925, 3060, 240, 250));
  Command14 = Place(Button(tb, "Command14", QStringLiteral("رموز"), 0x00C000C0u, 8.25,
                           QStringLiteral("نسخة من اخر رمز رياضية")),
                    1065, 3060, 540, 250);
  Command6 = Place(Button(tb, "Command6", "Command1", 0x000000FFu, 8.25, QStringLiteral("مسح ")), 1305, 870, 120, 150);
  Command5 = Place(Button(tb, "Command5", "", 0x0000FFFFu, 8.25, QStringLiteral("منكسر")), 510, 870, 120, 150);
  Command4 = Place(Button(tb, "Command4", "", 0x00FF00FFu, 8.25, QStringLiteral("مثلث")), 345, 870, 120, 150);
  Command3 = Place(Button(tb, "Command3", "", 0x00C0FFC0u, 8.25, QStringLiteral("مستطيل")), 180, 870, 120, 150);
  Command2 = Place(Button(tb, "Command2", "", 0x00C0C0FFu, 8.25, QStringLiteral("دائرة")), 15, 870, 120, 150);

  auto option = [tb](const char* name, double l, double t, double w, double h) {
    auto* o = Place(new forms::OptionButton(tb, QString::fromLatin1(name)), l, t, w, h);
    o->setCaption(QStringLiteral("Option1"));
    o->setBackColor(0x000000FFu);
    return o;
  };
  Option3 = option("Option3", 120, 3030, 195, 225);
  Option1 = option("Option1", 765, 3015, 195, 270);
  Option2 = option("Option2", 465, 3015, 195, 225);
  // The starting choice is the option that draws and fills nothing, so a first press on the board
  // does not flood it.
  Option3->setValue(true);

  // The digit keys: caption c writes code c + 80; each lies over its caption in the picture.
  const char* digitCaptions[] = {"10", "11", "12", "15", "14", "13"};
  const QString digitTips[] = {QStringLiteral("قوس علوى لدالة بقاعدتين"), QStringLiteral("قوس سفلى لدالة بقاعدتين"),
                               QStringLiteral("سم/ث"), QStringLiteral("متر"), QStringLiteral("كم/س"), QString()};
  for (int i = 10; i <= 15; ++i) {
    // The caption, not the index, decides the code and the place, and the two differ at the ends
    // of the second half: index 13 carries caption "15" and lies over code 95, while index 15
    // carries "13" and lies over code 93. Reordering the captions moves the keys.
    const QString caption = QString::fromLatin1(digitCaptions[i - 10]);
    auto* l = Label13.Add(i, Label(tb, Label13.Name(), i, caption));
    l->setBackStyle(0);
    l->setFontSpec(Arabic(8.25));
    l->setToolTipText(digitTips[i - 10]);
    const QRectF r = PictureTwips(platform::DigitCaptionRect(caption.toInt() + 80));
    l->Move(r.left(), r.top(), r.width(), r.height());
  }

  auto sizeLabel = [tb](const char* name, Colour back, double left) {
    auto* l = Place(Label(tb, name, QString()), left, 3060, 180, 250);
    l->setBackColor(back);
    return l;
  };
  Label22 = sizeLabel("Label22", 0x0000FFFFu, 5010);
  Label21 = sizeLabel("Label21", 0x00FFFFC0u, 4665);
  Label19 = sizeLabel("Label19", 0x00C0E0FFu, 5310);
  Label18 = sizeLabel("Label18", platform::SystemColour(platform::kButtonFace), 4440);

  // The visible symbols belong to the toolbar's picture; these labels are transparent click areas
  // laid over them. Their places come from the same pixel grid as the picture, so a changed
  // picture needs matching key rectangles.
  for (int i = 0; i < platform::kSymbolKeyCount; ++i) {
    auto* l = lrmoz.Add(i, Label(tb, lrmoz.Name(), i, QString()));
    l->setBackStyle(0);
    const QRectF r = PictureTwips(platform::SymbolKeyRect(i));
    l->Move(r.left(), r.top(), r.width(), r.height());
  }
  // Member 0 is made so the indices run without a gap, but as a hidden label it takes no clicks.
  lrmoz[0]->hide();

  // At 15 twips to the pixel this is 24 by 26 pixels in the toolbar's top-left corner. It lies
  // inside the 55 by 35 pixels that a collapsed toolbar keeps, so the arrows stay within reach to
  // expand it again.
  Image4 = Place(new forms::Image(tb, "Image4"), 15, 15, 360, 390);
  Image4->setStretch(true);
  Image4->setPicture(Resource(":/toolbar/arrows.png"));
  Image4->setToolTipText(QStringLiteral("اظهار و ا خفاء"));

  Hidden(Label20.Add(0, Label(tb, Label20.Name(), 0, QStringLiteral("أ"))));

  auto yellowLabel = [tb](const char* name, const QString& caption, double l, double t, double w, double h) {
    auto* x = Place(Label(tb, name, caption), l, t, w, h);
    x->setBackStyle(0);
    x->setForeColor(kYellow);
    x->setFontSpec(Arabic(8.25));
    return x;
  };
  Label17 = yellowLabel("Label17", QStringLiteral("عبئ"), 720, 3165, 375, 240);
  Label16 = yellowLabel("Label16", QStringLiteral("عادى"), -15, 3180, 435, 210);
  Label16->setAlignment(forms::kAlignCenter);
  Label15 = yellowLabel("Label15", QStringLiteral("مسح"), 375, 3180, 420, 225);
}

// The face, hands and read-outs are children of the frame and show or hide with it. The timer
// belongs to the board instead.
void ds::BuildClock() {
  clockk = Hidden(Place(new forms::Frame(this, "clockk"), 420, 240, 1380, 1815));
  clockk->setBackColor(kWhite);
  clockk->setBorderStyle(0);
  clockk->setCaption(QString());
  QWidget* c = clockk;

  // Runs from start-up on, shown or not.
  Timer1 = new forms::Timer(this, "Timer1");
  Timer1->setInterval(1000);
  Timer1->setEnabled(true);

  // The face comes first, then the centre, then the hands, since siblings made later lie over
  // earlier ones. A face made last would cover the hands.
  Shape4 = Place(new forms::Shape(c, "Shape4"), 105, 315, 1200, 1185);
  Shape4->setShape(forms::kShapeCircle);
  Shape4->setBackStyle(1);
  Shape4->setBackColor(0x00800000u);
  Shape4->setBorderColor(0x000000FFu);
  Shape4->setFillStyle(1);
  Shape3 = Place(new forms::Shape(c, "Shape3"), 615, 855, 165, 120);
  Shape3->setShape(forms::kShapeCircle);
  Shape3->setBorderColor(kYellow);
  Shape3->setFillStyle(0);
  Shape3->setFillColor(0x00404040u);

  auto hand = [c](const char* name, Colour colour, int width, double x1, double y1, double x2, double y2) {
    auto* l = new forms::Line(c, QString::fromLatin1(name));
    l->setBorderColor(colour);
    l->setBorderWidth(width);
    l->SetPoints(x1, y1, x2, y2);
    return l;
  };
  // Design positions in the frame's twips. The face's box runs from 105 to 1305 across and 315 to
  // 1500 down, so its middle is near (705, 907), and the three hands start close to it at x 675.
  LH = hand("LH", kYellow, 2, 675, 930, 675, 1395);
  LM = hand("LM", 0x0080FF80u, 3, 675, 900, 675, 540);
  LS = hand("LS", kWhite, 2, 675, 915, 675, 1290);

  auto face = [c](const char* name, Colour text, double l, double t, double w, double h) {
    auto* x = Place(Label(c, name, QStringLiteral("1")), l, t, w, h);
    x->setAlignment(forms::kAlignCenter);
    x->setBackStyle(0);
    x->setForeColor(text);
    x->setFontSpec(Arabic(8.25, false));
    return x;
  };
  Label9 = face("Label9", kBlack, 990, 75, 375, 210);
  Label10 = face("Label10", kBlack, 510, 45, 375, 210);
  Label11 = face("Label11", kBlack, 60, 60, 375, 210);
  Label12 = face("Label12", kWhite, 120, 1545, 1125, 225);
}

void ds::BuildPanel() {
  Frame1 = Hidden(Place(new forms::Frame(this, "Frame1"), 375, 7560, 13215, 1620));
  Frame1->setBackColor(kBlack);
  Frame1->setBorderStyle(0);
  Frame1->setCaption(QString());
  QWidget* f = Frame1;

  Check1 = Place(new forms::CheckBox(f, "Check1"), 11430, 75, 795, 1155);
  Check1->setCaption(QStringLiteral("ملئ"));
  Check1->setValue(0);
  Check1->setBackColor(kBlack);
  Check1->setForeColor(kWhite);
  Check1->setFontSpec(Arabic(15.75));

  Shape5 = Place(new forms::Shape(f, "Shape5"), 3120, 1080, 555, 225);
  Shape5->setFillStyle(0);
  Shape5->setFillColor(kWhite);
  // This box, 3000 to 3735 by 960 to 1335, encloses the colour sample Shape5 at 3120 to 3675 by
  // 1080 to 1305. Being made later it lies on top, so a click on the sample lands on the image.
  Image3 = Place(new forms::Image(f, "Image3"), 3000, 960, 735, 375);
  Image3->setStretch(true);

  // The swatches by row, left to right, with their colours.
  struct Swatch {
    // The member's index in lblalwan, which is not its position in the table.
    int index;
    Colour colour;
  };
  // The indices do not follow the screen: the first row holds 0 to 3 and then 8 to 11, and the
  // last runs backwards from 31 to 24. Together the rows cover 0 to 39 once each. A repeated index
  // would overwrite the earlier entry in the maps below and leave one swatch fewer.
  const Swatch rows[5][8] = {
      {{0, 0xFFFFFF}, {1, 0xC0C0FF}, {2, 0xC0E0FF}, {3, 0xC0FFFF}, {8, 0xC0FFC0}, {9, 0xFFFFC0}, {10, 0xFFC0C0}, {11, 0xFFC0FF}},
      {{4, 0xC0C0C0}, {5, 0x0000FF}, {6, 0x0080FF}, {7, 0x00FFFF}, {12, 0x00FF00}, {13, 0xFFFF00}, {14, 0xFF0000}, {15, 0xFF00FF}},
      {{16, 0x404040}, {17, 0x000080}, {18, 0x008080}, {19, 0x008080}, {20, 0x008000}, {21, 0x808000}, {22, 0x800000}, {23, 0x800080}},
      {{32, 0x404040}, {33, 0xFFFFFF}, {34, 0x000080}, {35, 0xC0E0FF}, {36, 0x404000}, {37, 0x800000}, {38, 0xC00000}, {39, 0xE0E0E0}},
      {{31, 0x008080}, {30, 0xC0FFC0}, {29, 0x004000}, {28, 0xC0C0FF}, {27, 0x00FFFF}, {26, 0x00FF00}, {25, 0xFFFFC0}, {24, 0xFFC0C0}},
  };
  const double lefts[8] = {105, 480, 855, 1200, 1530, 1890, 2280, 2655};
  const double tops[5] = {30, 300, 540, 795, 1035};
  // Made in index order, so the array's members stack as stored.
  std::map<int, QRectF> swatchPlaces;
  // Filled in the same loop as the places, so the two maps have the same keys and the lookup by
  // index further down finds a stored colour, not a default one.
  std::map<int, Colour> swatchColours;
  for (int r = 0; r < 5; ++r) {
    for (int col = 0; col < 8; ++col) {
      swatchPlaces[rows[r][col].index] = QRectF(lefts[col], tops[r], 195, 195);
      swatchColours[rows[r][col].index] = rows[r][col].colour;
    }
  }
  // A std::map runs through its keys in ascending order, which turns the screen order of the table
  // into index order. Swatch 31, for example, is made after 30 but still goes to the first column
  // of the last row, at (105, 1035), in 0x008080.
  for (const auto& [i, place] : swatchPlaces) {
    auto* l = lblalwan.Add(i, Label(f, lblalwan.Name(), i, QString()));
    l->Move(place.left(), place.top(), place.width(), place.height());
    l->setBorderStyle(1);
    l->setBackColor(swatchColours[i]);
  }

  Label8 = Place(PanelLabel(f, "Label8", -1, QStringLiteral("اخفاء"), 21.75), 12255, 375, 885, 570);

  const char* fillStyles[] = {"خطوط افقية", "خطوط راسية", "مائلة يمين", "مائلة يسار", "شبكة", "شبكة مائلة"};
  const double styleTops[] = {120, 390, 750, 105, 450, 765};
  for (int i = 0; i < 6; ++i) {
    // The captions are Arabic text in UTF-8, so they need fromUtf8. The fromLatin1 used for
    // control names would turn each byte into a character of its own.
    auto* l = Label7.Add(i, PanelLabel(f, Label7.Name(), i, QString::fromUtf8(fillStyles[i]), 9.75));
    // The first three styles fill the left column and the rest the right one, each with its own
    // top: index 4 goes to (10320, 450).
    l->Move(i < 3 ? 9210 : 10320, styleTops[i], 1050, 240);
  }

  // It starts above the panel's edge and ends at -120 + 1275 = 1155, while the image starts at
  // 960. They share 195 twips of height, which is why the stacking between them matters.
  Label6 = Place(PanelLabel(f, "Label6", -1, QStringLiteral(" لتغير اللون ومع الشفت لتغيير لون التعبئة"), 12), 2880,
                 -120, 1005, 1275);
  Label6->setWordWrap(true);
  // Its last line reaches over the custom colour's image, which stays the one to click there.
  Image3->raise();
  Label5 = Place(PanelLabel(f, "Label5", -1, QStringLiteral("كتابة"), 26.25), 5340, 375, 1005, 615);
  Label4 = Place(PanelLabel(f, "Label4", -1, QStringLiteral("رسم"), 26.25), 7980, 315, 885, 645);

  struct Width {
    const char* caption;
    double left, top, width;
  };
  // "6" reaches left and "12" on to "رسم": centred in less they ran together as "612".
  const Width widths[] = {{"1", 6375, 0, 405},  {"2", 6360, 690, 495},  {"4", 6840, 15, 495},
                          {"6", 6810, 705, 555}, {"8", 7410, 60, 495}, {"12", 7305, 675, 675}};
  for (int i = 0; i < 6; ++i) {
    auto* l = label3.Add(i, PanelLabel(f, label3.Name(), i, QString::fromLatin1(widths[i].caption), 26.25));
    l->Move(widths[i].left, widths[i].top, widths[i].width, 525);
  }

  // These captions are data as well as text: a click takes the writing size from the label's
  // caption, so changing one changes the size it sets.
  const char* sizes[] = {"28", "48", "68", "38"};
  for (int i = 0; i < 4; ++i) {
    auto* l = lblkat.Add(i, PanelLabel(f, lblkat.Name(), i, QString::fromLatin1(sizes[i]), 12));
    // Odd indices go to the right column and the first two to the upper row, so "68" (index 2)
    // lands at (4020, 735) and "38" (index 3) at (4695, 735).
    l->Move(i % 2 ? 4695 : 4020, i < 2 ? 0 : 735, 600, 525);
  }
}

void ds::BuildLists() {
  const QString browserPattern = QStringLiteral("*.bmp;*.wmf;*.ico;*.jpg");
  Dir2 = Hidden(new forms::DirListBox(this, "Dir2"));
  Drive2 = Hidden(new forms::DriveListBox(this, "Drive2"));
  File2 = Hidden(new forms::FileListBox(this, "File2"));
  File2->setPattern(browserPattern);

  VScroll1 = Hidden(new forms::VScrollBar(this, "VScroll1"));
  HScroll1 = Hidden(new forms::HScrollBar(this, "HScroll1"));

  // The range of 0 to 255 is that of one colour component, as each slider stands for one. It is
  // set before the events are bound, so setting it cannot run a slider's handler and repaint the
  // background.
  auto slider = [this](const char* name, double left, double top) {
    auto* s = Hidden(Place(new forms::HScrollBar(this, QString::fromLatin1(name)), left, top, 5655, 255));
    s->setMin(0);
    s->setMax(255);
    return s;
  };
  HScroll4 = slider("HScroll4", 555, 2445);
  HScroll2 = slider("HScroll2", 810, 3450);
  HScroll3 = slider("HScroll3", 810, 4200);

  Text1 = Hidden(new forms::TextBox(this, "Text1"));
  Text1->setText(QStringLiteral("Text1"));

  // These three lists are not hidden as they are made, unlike the second set above; start-up hides
  // them.
  Drive1 = new forms::DriveListBox(this, "Drive1");
  Drive1->setToolTipText(QStringLiteral("النقر المذدوج على الصوره يحضر صورة تالية"));
  File1 = new forms::FileListBox(this, "File1");
  // The picture list also offers GIF files; the saved pages' list keeps to the shorter pattern.
  File1->setPattern(browserPattern + QStringLiteral(";*.gif"));
  Dir1 = new forms::DirListBox(this, "Dir1");
}

void ds::BindEvents() {
  // Takes the handler as a member pointer, so one lambda form serves the single controls. Control
  // arrays hand over an index as well and are therefore bound through On.
  auto pinOnMove = [this](forms::Control* c, void (ds::*handler)(int, int, float, float)) {
    c->MouseMove = [this, handler](int Button, int Shift, float X, float Y) { (this->*handler)(Button, Shift, X, Y); };
  };
  pinOnMove(Command2, &ds::Command2_MouseMove);
  pinOnMove(Command3, &ds::Command3_MouseMove);
  pinOnMove(Command4, &ds::Command4_MouseMove);
  pinOnMove(Command5, &ds::Command5_MouseMove);
  pinOnMove(Command15, &ds::Command15_MouseMove);
  pinOnMove(Command16, &ds::Command16_MouseMove);
  pinOnMove(Command20, &ds::Command20_MouseMove);
  pinOnMove(Command22, &ds::Command22_MouseMove);
  pinOnMove(Command23, &ds::Command23_MouseMove);
  pinOnMove(Command24, &ds::Command24_MouseMove);
  pinOnMove(Option1, &ds::Option1_MouseMove);
  pinOnMove(Option2, &ds::Option2_MouseMove);
  pinOnMove(Option3, &ds::Option3_MouseMove);
  pinOnMove(Image4, &ds::Image4_MouseMove);
  pinOnMove(File1, &ds::File1_MouseMove);
  Label13.On(&forms::Label::MouseMove,
             [this](int Index, int Button, int Shift, float X, float Y) { Label13_MouseMove(Index, Button, Shift, X, Y); });
  lrmoz.On(&forms::Label::MouseMove,
           [this](int Index, int Button, int Shift, float X, float Y) { lrmoz_MouseMove(Index, Button, Shift, X, Y); });
  Image2->DblClick = [this] { Image2_DblClick(); };
  Image4->Click = [this] { Image4_Click(); };

  // Regions, stamps, selections.
  LayOutRegionTools();

  // Pages and undo.
  Command20->Click = [this] { Command20_Click(); };
  Label15->Click = [this] { Label15_Click(); };

  // Toolbar and panel.
  Picture3->MouseDown = [this](int Button, int Shift, float X, float Y) { Picture3_MouseDown(Button, Shift, X, Y); };
  Picture3->MouseMove = [this](int Button, int Shift, float X, float Y) { Picture3_MouseMove(Button, Shift, X, Y); };
  Picture3->MouseUp = [this](int Button, int Shift, float X, float Y) { Picture3_MouseUp(Button, Shift, X, Y); };
  Command16->Click = [this] { Command16_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Command5->Click = [this] { Command5_Click(); };
  Command6->Click = [this] { Command6_Click(); };
  Label18->Click = [this] { Label18_Click(); };
  Label21->Click = [this] { Label21_Click(); };
  Label22->Click = [this] { Label22_Click(); };
  Label19->Click = [this] { Label19_Click(); };
  pinOnMove(Label18, &ds::Label18_MouseMove);
  pinOnMove(Label19, &ds::Label19_MouseMove);
  pinOnMove(Label21, &ds::Label21_MouseMove);
  pinOnMove(Label22, &ds::Label22_MouseMove);
  Label17->MouseDown = [this](int Button, int Shift, float X, float Y) { Label17_MouseDown(Button, Shift, X, Y); };
  lblalwan.On(&forms::Label::MouseDown, [this](int Index, int Button, int Shift, float X, float Y) {
    lblalwan_MouseDown(Index, Button, Shift, X, Y);
  });
  Image3->Click = [this] { Image3_Click(); };
  label3.On(&forms::Label::Click, [this](int Index) { label3_Click(Index); });
  Label7.On(&forms::Label::Click, [this](int Index) { Label7_Click(Index); });
  Check1->Click = [this] { Check1_Click(); };
  Label6->Click = [this] { Label6_Click(); };
  Label8->Click = [this] { Label8_Click(); };

  // Grid, rotation, clock.
  Command24->Click = [this] { Command24_Click(); };
  Timer1->Tick = [this] { Timer1_Timer(); };
  clockk->MouseDown = [this](int Button, int Shift, float X, float Y) { clockk_MouseDown(Button, Shift, X, Y); };
  HScroll2->Change = [this] { HScroll2_Change(); };
  HScroll2->Scroll = [this] { HScroll2_Scroll(); };
  HScroll3->Change = [this] { HScroll3_Change(); };
  HScroll3->Scroll = [this] { HScroll3_Scroll(); };
  HScroll4->Change = [this] { HScroll4_Change(); };
  HScroll4->Scroll = [this] { HScroll4_Scroll(); };
  Label2->Click = [this] { Label2_Click(); };

  // Symbol keys and font buttons.
  lrmoz.On(&forms::Label::Click, [this](int Index) { lrmoz_Click(Index); });
  lrmoz.On(&forms::Label::MouseDown,
           [this](int Index, int Button, int Shift, float X, float Y) { lrmoz_MouseDown(Index, Button, Shift, X, Y); });
  Label13.On(&forms::Label::Click, [this](int Index) { Label13_Click(Index); });
  Command14->Click = [this] { Command14_Click(); };
  Command15->Click = [this] { Command15_Click(); };
  Command23->Click = [this] { Command23_Click(); };
  lblkat.On(&forms::Label::Click, [this](int Index) { lblkat_Click(Index); });

  // Browsers and viewer.
  SetUpBrowsers();
}

// -------------------------------------------------------------------------- start-up

void ds::Form_Load() {
  BoardState& s = board::State();

  // The palette loads now (its own load runs here) and floats over the board, shown
  // without taking the focus before the board itself is visible.
  PaletteWindow& palette = board::Palette();
  services::windows().ShowTopMost(&palette, QRect(20, 500, 675, 95));

  // The toolbar starts collapsed.
  Image4_Click();

  // Read from the palette's own layout, so it has to come after the palette is made and loaded;
  // before that the label pointer is still null.
  s.FloodFillColor = palette.lblFillColor->BackColor();

  RotationAngle = 90;
  GridDivisions = 10;

  // The symbol font is registered for this process; nothing is written outside the
  // program's folder. It and the pointer each skip a failing step.
  platform::TryStep([] { platform::RegisterSymbolFont(board::CursorsFolder()); });
  platform::TryStep([this] { setMousePointer(forms::kPointerCustom); });

  // The pen is held twice, in the shared state and in the window's own drawing properties. Colour
  // and width are both written to the two places here, and code that changes one has to change the
  // other, or drawing and state disagree.
  s.PencilMode = true;
  s.PenColor = 0;
  setForeColor(s.PenColor);

  Dir1->hide();
  Drive1->hide();
  File1->hide();

  s.PenWidth = 5;
  setDrawWidth(static_cast<int>(s.PenWidth));

  JpegFolderSet = 0;
  File2Index = 0;

  // "c:\" is the paths service's drive root; the process's working folder stays.
  services::paths().ChDrive(QStringLiteral("c"));
  services::paths().ChDir(QStringLiteral("c:\\"));

  s.SelectMode = 0;

  // Surfaces without a device context yet.
  CutBuffer = std::make_unique<cMemDC>();
  BoardCopy = std::make_unique<cMemDC>();

  lblMove->setBorderStyle(0);
  // The handle shrinks to a single pixel at the corner until a cut-out needs it.
  lblMove->Move(0, 0, 1, 1);

  // Pixels, not twips, because the collapse above switched the board's scale. In twips a width of
  // 975 would be just 65 pixels at 15 twips to the pixel.
  Picture2->setTop(13);
  Picture2->setLeft(36);
  Picture2->setWidth(975);
  Picture2->setHeight(718);

  // Zero in both means that no page is kept yet; slots count from 1.
  s.PageCount = 0;
  s.CurrentPage = 0;

  // Set before the label is measured: TextWidth and TextHeight use the board's current font, and
  // the constructor's 32.25 would give a box too small for text printed at 40.
  setFontSize(40);
  // The waiting label keeps its design caption until a text waits, sized as any text is.
  lbltxt->setWidth(TextWidth(lbltxt->Caption()));
  lbltxt->setHeight(TextHeight(lbltxt->Caption()));
}

void ds::Form_Unload(int& Cancel) {
  // The palette goes first, then every other window of the program with the board.
  if (PaletteWindow* p = board::PalettePeek()) p->Unload();
  // Cancel is left as it came, so nothing here holds the close back. The list is a copy taken
  // after the palette's unload, so closing windows does not disturb the loop.
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* w : windows) {
    // The board is already unloading; unloading it again from here would re-enter this handler.
    if (w == this) continue;
    // The program's own forms are unloaded even while hidden, so their unload handlers run. Other
    // top-level widgets are plain Qt windows and are merely closed, and then only if they are
    // showing.
    if (auto* f = qobject_cast<forms::Form*>(w)) {
      f->Unload();
    } else if (w->isWindow() && w->isVisible()) {
      w->close();
    }
  }
}

void ds::Form_Click() {
  // The title is replaced only while it shows the viewer's hint. SetPlainTitle also drops the
  // current picture file, so doing this on every click would make the picture keys lose the file
  // that the title names.
  if (Caption() == board::ViewerHint()) SetPlainTitle(board::DedicationCaption());
  Dir1->hide();
  Drive1->hide();
  File1->hide();
  Dir2->hide();
  Drive2->hide();
  File2->hide();
  // The two bars serve the viewer and are put away with it; while it is hidden they are left
  // alone.
  if (Picture2->Visible()) {
    VScroll1->hide();
    HScroll1->hide();
    Picture2->hide();
  }
}

QString ds::GetWindowsPath() {
  const QString folder = services::paths().WindowsFolder();
  const int nul = folder.indexOf(QChar(0));
  // Cuts at the first null character, so a path padded with nulls loses the padding. Without one
  // the folder is returned whole, and a null in first place gives an empty path.
  return nul < 0 ? folder : folder.left(nul);
}

// The result is dropped on purpose of the flow: when the cursor file cannot be read, the pointer
// stays as it was and the move goes on without an error.
void ds::pin() { board::CustomPointer(*this, QStringLiteral("pencil.cur")); }

// A move over a toolbar control goes to that control and not to the board, so each one asks for
// the pencil itself. The arguments play no part.
void ds::Command2_MouseMove(int, int, float, float) { pin(); }
void ds::Command3_MouseMove(int, int, float, float) { pin(); }
void ds::Command4_MouseMove(int, int, float, float) { pin(); }
void ds::Command5_MouseMove(int, int, float, float) { pin(); }
void ds::Command15_MouseMove(int, int, float, float) { pin(); }
void ds::Command16_MouseMove(int, int, float, float) { pin(); }
void ds::Command20_MouseMove(int, int, float, float) { pin(); }
void ds::Command22_MouseMove(int, int, float, float) { pin(); }
void ds::Command23_MouseMove(int, int, float, float) { pin(); }
void ds::Command24_MouseMove(int, int, float, float) { pin(); }
void ds::Option1_MouseMove(int, int, float, float) { pin(); }
void ds::Option2_MouseMove(int, int, float, float) { pin(); }
void ds::Option3_MouseMove(int, int, float, float) { pin(); }
void ds::Image4_MouseMove(int, int, float, float) { pin(); }
void ds::Label13_MouseMove(int, int, int, float, float) { pin(); }
void ds::lrmoz_MouseMove(int, int, int, float, float) { pin(); }

// Only switches to the custom pointer and reads no file, so the list shows whichever icon was
// loaded last, not necessarily the pencil.
void ds::File1_MouseMove(int, int, float, float) { setMousePointer(forms::kPointerCustom); }

void ds::Image2_DblClick() { Image2->hide(); }

void ds::Image4_Click() {
  BoardState& s = board::State();
  // Must come before the sizes are read or written: both branches below work in pixels. The board
  // stays in pixels afterwards.
  setScaleMode(forms::kScalePixels);
  // Unset counts as False.
  s.ToolbarCollapsed = static_cast<int16_t>(~s.ToolbarCollapsed);
  // The flag holds 0 or -1, since ~0 is -1 and ~-1 is 0. A stored 1 would flip to -2, which still
  // counts as collapsed, so other values must not be written to it.
  if (s.ToolbarCollapsed != 0) {
    // The full size is saved before the toolbar shrinks, and nowhere else here. The first call
    // therefore has to be a collapse, as at start-up; expanding first would use the initial size
    // of 0. At 15 twips to the pixel the design size is saved as 509 by 231.
    ToolbarFullWidth = Picture3->Width();
    ToolbarFullHeight = Picture3->Height();
    Picture3->setTop(60);
    Picture3->setWidth(55);
    Picture3->setHeight(35);
  } else {
    // Only the size comes back. The toolbar opens where it now stands, not where it was before the
    // collapse.
    Picture3->setWidth(ToolbarFullWidth);
    Picture3->setHeight(ToolbarFullHeight);
  }
}

// -------------------------------------------------------------------------- windows

namespace board {

namespace {
PaletteFactory g_makePalette;
// A QPointer turns null when the window is deleted elsewhere, so it cannot dangle. It does not own
// the palette. A palette that was unloaded but still exists is not null, which is why IsUnloaded
// is tested as well.
QPointer<PaletteWindow> g_palette;
}  // namespace

// The slot is made on the first call and shared by all callers. A global object would be made
// before main, ahead of the Qt application that widgets need.
forms::WindowSlot<ds>& BoardSlot() {
  static forms::WindowSlot<ds> slot;
  return slot;
}

ds& Board() { return *BoardSlot(); }

// Affects the next palette to be made; one that already exists stays in use until it is unloaded
// or deleted. Installing an empty function makes the next creation fail.
void SetPaletteFactory(PaletteFactory make) { g_makePalette = std::move(make); }

// Reuses the living palette and asks the factory for a new one only when there is none or the last
// was unloaded. With a palette alive, the factory is not consulted, so its absence goes unnoticed
// until then.
PaletteWindow& Palette() {
  if (!g_palette || g_palette->IsUnloaded()) {
    if (!g_makePalette) throw platform::StepFailure("no palette");
    g_palette = g_makePalette();
  }
  // The pointer is stored before this call, so code that runs during the palette's load already
  // finds the same window through PalettePeek. An existing palette passes through here too.
  g_palette->Load();
  return *g_palette;
}

PaletteWindow* PalettePeek() { return g_palette && !g_palette->IsUnloaded() ? g_palette.data() : nullptr; }

QString CursorsFolder() { return QDir(services::paths().ProgramFolder()).filePath(QStringLiteral("Cursors")); }

// Joins the names without checking that the file exists. An absolute name would come back
// unchanged, outside the folder.
QString CursorsFile(const QString& name) { return QDir(CursorsFolder()).filePath(name); }

// The file is read before the window is touched, so a failed read returns with both pointer
// settings unchanged. Callers may ignore the result if keeping the old pointer is good enough.
bool CustomPointer(forms::Form& window, const QString& cursorName) {
  bool ok = false;
  const QCursor cursor = platform::LoadCursorFile(CursorsFile(cursorName), &ok);
  if (!ok) return false;
  // The two settings belong together: the first selects the custom pointer, the second supplies
  // its picture. With only the first, an earlier icon would stay in use.
  window.setMousePointer(forms::kPointerCustom);
  window.setMouseIcon(cursor);
  return true;
}

}  // namespace board

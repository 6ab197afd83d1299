/*
 * Builds a floating tool strip from tables of twip coordinates and binds its controls to handlers,
 * several of which act on the board's window and shared state. The constructor makes the two
 * boxes, the thickness row, the buttons and the keys, and binds events last because binding needs
 * the controls to exist. After a mouse release, an event filter hands activation back to the
 * board. The three width buttons share StepWidth, whose loops can nest because they let events
 * run, and so keep their common position in askedWidth_. Install gives the board a factory for
 * this palette, and Palko fetches the result, throwing if the board holds another type.
 */
#include "palette/palko.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <map>

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/basic.h"
#include "platform/forms/layout.h"
#include "platform/forms/picture.h"
#include "platform/forms/twips.h"
#include "platform/services/events.h"
#include "platform/services/layouts.h"
#include "platform/services/windows.h"

namespace tool = palette::tool;

namespace {

using platform::Colour;

// Colours carry blue in the high byte and red in the low one: yellow, which is red plus green, is
// 0x00FFFF, and 0xFF0000 is blue.
constexpr Colour kBlack = 0x000000u;
constexpr Colour kWhite = 0xFFFFFFu;
constexpr Colour kYellow = 0x00FFFFu;

forms::FontSpec Font(const char* name, double size, bool bold = true, int charset = forms::kArabicFontCharset) {
  return forms::StoredFont(QString::fromLatin1(name), size, bold, charset);
}

using forms::Place;
using forms::Resource;

// An index of -1 is passed for the labels that stand alone; the members of a control array pass
// their own index.
forms::Label* Swatch(QWidget* in, const QString& name, int index, Colour back) {
  auto* l = new forms::Label(in, name, index);
  l->setCaption(QString());
  l->setBackColor(back);
  return l;
}

}  // namespace

// -------------------------------------------------------------------------- layout

palko::palko() : PaletteWindow(QStringLiteral("palko")) {
  setBackColor(kBlack);
  setBorderStyle(forms::kBorderNone);
  setCaption(QStringLiteral(" "));
  setAutoRedraw(true);
  setScaleMode(forms::kScaleTwips);
  setShowInTaskbar(false);
  setTopMost(true);
  setShowWithoutActivation(true);
  // The teacher works on the board, so the palette is seldom the active window; its
  // tooltips name the tools all the same.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  SetClientSize(14370, 1455);

  BuildColourBox();
  BuildToolBox();

  // The thickness row: index, caption, left, text colour.
  struct Thickness {
    int index;
    const char* caption;
    double left;
    Colour fore;
  };
  const Thickness row[] = {{9, "90", 75, kYellow},   {10, "80", 375, kYellow}, {11, "70", 675, kYellow},
                           {4, "90", 990, kYellow},  {5, "80", 1290, kYellow}, {6, "70", 1590, kYellow},
                           {7, "60", 1890, kYellow}, {3, "50", 2205, kYellow}, {2, "40", 2520, 0xE0E0E0u},
                           {1, "30", 2835, kYellow}, {0, "20", 3135, kYellow}, {8, "10", 3435, kYellow}};
  std::map<int, Thickness> byIndex;
  // The table is written from left to right, and the map turns it into index order for creation.
  // Captions do not identify a label: 90, 80 and 70 each occur twice, so only the index tells the
  // two groups apart.
  for (const Thickness& t : row) byIndex.emplace(t.index, t);
  for (const auto& [i, t] : byIndex) {
    auto* l = Lfont.Add(i, Place(new forms::Label(this, Lfont.Name(), i), t.left, 705, 300, 300));
    l->setCaption(QString::fromLatin1(t.caption));
    l->setBackColor(0x404040u);
    l->setForeColor(t.fore);
    l->setFontSpec(Font("Arabic Transparent", 9.75));
  }

  auto widthButton = [this](const char* name, double l, double t, double w, double h, const QString& tip) {
    auto* b = Place(new forms::CommandButton(this, QString::fromLatin1(name)), l, t, w, h);
    b->setCaption(QString());
    b->setStyle(1);
    b->setBackColor(0x400040u);
    b->setToolTipText(tip);
    return b;
  };
  const QString widen = QStringLiteral("اضغط لتكبير النافذة ");
  Command27 = widthButton("Command27", 15, 1050, 210, 390, widen);
  Command1 = widthButton("Command1", 9930, 1020, 210, 375, widen);
  Command15 = widthButton("Command15", 14115, 0, 210, 1170, QStringLiteral("اضغط لتصغير النافذة "));

  Command18 = Place(new forms::CommandButton(this, "Command18"), 10545, 1110, 240, 240);
  Command18->setStyle(1);
  Command18->setBackColor(0x808080u);
  Command18->setCaption(QStringLiteral("R"));
  Command18->setFontSpec(Font("Arial", 9.75, true, 0));

  Combo1 = Place(new forms::ComboBox(this, "Combo1"), 6975, 1035, 2865, 345);
  // Both lists start hidden and take nearly the same place on the strip, so showing both at once
  // would lay one over the other.
  Combo1->hide();
  Combo2 = Place(new forms::ComboBox(this, "Combo2"), 6960, 1065, 2880, 345);
  Combo2->setBackColor(0x80FFFFu);
  Combo2->setForeColor(0x800000u);
  Combo2->setFontSpec(Font("Arabic Transparent", 9.75));
  Combo2->setText(QStringLiteral("نصوص رياضيات"));
  Combo2->setRightToLeft(true);
  Combo2->hide();

  BuildKeys();
  // Has to stay last: it assigns handlers through the control pointers and puts the event filter
  // on the children that exist at that moment. A control made after it would get neither.
  BindEvents();
}

palko::~palko() = default;

void palko::BuildColourBox() {
  Picture2 = Place(new forms::PictureBox(this, "Picture2"), 45, 75, 3975, 555);
  Picture2->setBackColor(0x404040u);
  Picture2->setPicture(Resource(":/palette/colors.png"));
  QWidget* box = Picture2;

  // The fill indicator lies behind the pen indicator.
  lblFillColor = Place(Swatch(box, "lblFillColor", -1, 0xFF0000u), 105, 120, 225, 180);
  lblForeColor = Place(Swatch(box, "lblForeColor", -1, kWhite), 135, 120, 210, 150);
  Label2 = Place(Swatch(box, "Label2", -1, kWhite), 180, 195, 255, 255);
  Label1 = Place(Swatch(box, "Label1", -1, kBlack), 30, 60, 270, 255);

  struct Colours {
    Colour colour;
    // Top comes before left here, while Place takes left first; the call in the loop below swaps
    // them back.
    double top, left, width, height;
  };
  const Colours swatches[28] = {
      {0x000000, 0, 3615, 255, 270}, {0xFFFFFF, 0, 3375, 255, 270}, {0x808080, 0, 3135, 255, 255},
      {0xC0C0C0, 0, 2895, 255, 240}, {0x000080, 0, 2655, 255, 255}, {0x0000FF, 0, 2385, 255, 255},
      {0x008080, 0, 2175, 255, 255}, {0x00FFFF, 0, 1425, 255, 255}, {0x008000, 0, 1695, 255, 255},
      {0x00FF00, 0, 1920, 255, 255}, {0x808000, 0, 1170, 255, 255}, {0xFFFF00, 0, 960, 255, 255},
      {0x0000FF, 0, 750, 255, 255},  {0xFF0000, 0, 480, 255, 255},  {0x800080, 240, 3615, 255, 255},
      {0xFF00FF, 240, 3375, 255, 255}, {0x004040, 240, 3135, 255, 255}, {0xC0FFFF, 240, 2895, 255, 255},
      {0x004000, 240, 2655, 255, 255}, {0x80FF80, 240, 2385, 255, 255}, {0xFF8080, 240, 2175, 255, 255},
      {0xFFFFC0, 240, 1935, 255, 255}, {0x400040, 240, 1695, 255, 255}, {0xFF80FF, 240, 1425, 255, 255},
      {0x004080, 240, 1170, 255, 255}, {0x0080FF, 240, 960, 255, 255}, {0x0080FF, 240, 480, 255, 255},
      {0x004080, 240, 750, 255, 255},
  };
  // The position in the table becomes the index of the swatch, so reordering the rows would change
  // which colour an index means. Indexes 0 to 13 form the upper row and 14 to 27 the lower one.
  for (int i = 0; i < 28; ++i) {
    const Colours& c = swatches[i];
    lblColor.Add(i, Place(Swatch(box, lblColor.Name(), i, c.colour), c.left, c.top, c.width, c.height));
  }
}

void palko::BuildToolBox() {
  Picture1 = Place(new forms::PictureBox(this, "Picture1"), 4080, 75, 6030, 930);
  Picture1->setBackColor(0xC0C0C0u);
  Picture1->setPicture(Resource(":/palette/tools.png"));
  QWidget* box = Picture1;

  struct Tool {
    int index;
    double left, top, width, height;
  };
  const Tool tools[] = {
      {tool::TwoFrames, -30, 45, 315, 345},
      {tool::OpenStamp, 285, 30, 330, 315},
      {tool::SaveRegion, 675, 45, 345, 300},
      {tool::Print, 1020, 45, 345, 300},
      {tool::Undo, 1455, 45, 345, 300},
      {tool::Move, 2145, 45, 345, 300},
      {tool::Zoom, 2490, 45, 345, 300},
      {tool::ClearBoard, 2985, 45, 315, 300},
      {tool::Circle, 3315, 45, 345, 300},
      {tool::Pencil, 3765, 45, 345, 300},
      {tool::Grid, 4110, 45, 345, 300},
      {tool::Plotter, 4485, 45, 345, 300},
      {tool::FontList, 4860, 45, 330, 315},
      {tool::About, 5265, 15, 345, 300},
      {tool::Snapshot, 15, 465, 315, 345},
      {tool::Ink, 1005, 465, 345, 300},
      {tool::PickFillColour, 1305, 465, 345, 300},
      {tool::PickPenColour, 1680, 465, 345, 300},
      {tool::Idle, 2040, 465, 345, 300},
      {tool::RepeatRegion, 2370, 480, 345, 300},
      {tool::Exit, 2760, 465, 345, 300},
      {tool::NextKeptPage, 3105, 465, 315, 300},
      {tool::Covered, 3285, 465, 345, 300},
      {tool::KeepPage, 3420, 465, 345, 300},
      {tool::Spray, 3750, 465, 345, 300},
      {tool::Fill, 4125, 465, 345, 300},
      {tool::Phrases, 4440, 465, 345, 300},
      {tool::BrokenLines, 4860, 465, 345, 300},
      {tool::Rectangle, 5175, 465, 330, 315},
  };
  // Made in index order; KeepPage and NextKeptPage then lie over Covered and cover it.
  std::map<int, Tool> byIndex;
  for (const Tool& t : tools) byIndex.emplace(t.index, t);
  for (const auto& [i, t] : byIndex) {
    // Qt stacks later siblings above earlier ones, which is why creation order matters here.
    // Covered spans 3285 to 3630; NextKeptPage, from 3105 to 3420, and KeepPage, from 3420 to
    // 3765, hide it together. The labels have no captions, and moving one does not move the
    // picture beneath it.
    auto* l = Label4.Add(i, Place(new forms::Label(box, Label4.Name(), i), t.left, t.top, t.width, t.height));
    l->setCaption(QString());
    l->setBackStyle(0);
    l->setBorderStyle(1);
  }

  auto image = [box](const char* name, const char* picture, bool stretch, double l, double t, double w, double h) {
    auto* im = new forms::Image(box, QString::fromLatin1(name));
    im->setStretch(stretch);
    im->setPicture(Resource(picture));
    // Placed after the picture is set, so the size given here is the one that stands.
    im->Move(l, t, w, h);
    return im;
  };
  Image1 = image("Image1", ":/palette/image1.png", true, 375, 525, 255, 225);
  Image1->setToolTipText(QStringLiteral("رسم مثلث"));
  Image2 = image("Image2", ":/palette/image2.png", false, 690, 525, 285, 195);
  Image3 = image("Image3", ":/palette/image3.png", false, 1815, 45, 315, 255);
  Image4 = image("Image4", ":/palette/image4.png", true, 5655, 60, 315, 315);
  Image4->setToolTipText(QStringLiteral("زود عرض الصورة المفتوحة"));
  Image5 = image("Image5", ":/palette/image5.png", true, 5640, 465, 300, 315);
  Image5->setToolTipText(QStringLiteral("نقص عرض الصورة المفتوحة"));

  // The frame starts over the Pencil button, and HighlightOver moves it from there.
  Shape1 = Place(new forms::Shape(box, "Shape1"), 3795, 45, 300, 285);
  Shape1->setShape(forms::kShapeRectangle);
  Shape1->setFillStyle(1);
}

void palko::BuildKeys() {
  // The letter keys, right to left in each row: index and caption.
  struct Key {
    int index;
    const char* caption;
  };
  const Key rows[3][12] = {
      {{1, "أ"}, {2, "ب"}, {28, "ت"}, {12, "ث"}, {3, "ج"}, {17, "ح"}, {15, "خ"}, {6, "ع"}, {18, "غ"}, {7, "ل"}, {8, "م"}, {9, "ن"}},
      {{11, "ق"}, {29, "ك"}, {24, "ء"}, {16, "د"}, {33, "ذ"}, {22, "ر"}, {31, "ز"}, {30, "ط"}, {20, "ظ"}, {14, "ه"}, {25, "ة"}, {19, "ى"}},
      {{4, "س"}, {13, "ش"}, {5, "ص"}, {34, "ض"}, {10, "ف"}, {26, "ي"}, {27, "ئ"}, {32, "؟"}, {21, "و"}, {23, "ؤ"}, {35, ""}, {36, ""}},
  };
  const double lefts[12] = {13785, 13470, 13155, 12810, 12450, 12105, 11790, 11475, 11145, 10800, 10485, 10170};
  const double tops[3] = {90, 420, 735};
  struct Placed {
    QString caption;
    double left, top;
  };
  std::map<int, Placed> keys;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 12; ++c) {
      // The seven left keys of the last row sit a little lower.
      const double top = (r == 2 && c >= 5) ? 750 : tops[r];
      // Each index from 1 to 36 occurs once in the rows. A repeated one would silently overwrite
      // the earlier key and leave a gap on the strip.
      keys[rows[r][c].index] = {QString::fromUtf8(rows[r][c].caption), lefts[c], top};
    }
  }
  for (const auto& [i, k] : keys) {
    // The last row's keys reach a pixel into the digit row: the tail of "ي" needs it.
    const bool lastRow = k.top >= tops[2];
    auto* l = Label20.Add(i, Place(new forms::Label(this, Label20.Name(), i), k.left, k.top, 300, lastRow ? 330 : 315));
    l->setCaption(k.caption);
    // Indexes 35 and 36 are the space and backspace keys, set apart by a darker grey.
    l->setBackColor(i >= 35 ? 0x808080u : 0xC0C0C0u);
    l->setForeColor(kBlack);
    l->setFontSpec(Font("Arabic Transparent", 12));
    l->setAlignment(forms::kAlignCenter);
  }
  Label20[1]->setToolTipText(QStringLiteral("حروف عربية"));
  Label20[35]->setToolTipText(QStringLiteral("مسافة"));

  const double digitLefts[10] = {13755, 13440, 13110, 12780, 12420, 12090, 11760, 11430, 11115, 10800};
  for (int d = 0; d < 10; ++d) {
    // The digit is both index and caption. The positions run from right to left, so 0 stands at
    // the far right.
    auto* l = Label13.Add(d, Place(new forms::Label(this, Label13.Name(), d), digitLefts[d], 1060, 300, 285));
    l->setCaption(QString::number(d));
    l->setForeColor(kBlack);
    l->setFontSpec(Font("Arabic Transparent", 14.25));
    l->setAlignment(forms::kAlignCenter);
  }
  // The digit labels were made later and so lie above the letters. Raising the last letter row
  // puts its overlapping lower edge back on top, which works only once the digits exist.
  for (const auto& [i, k] : keys) {
    if (k.top >= tops[2]) Label20[i]->raise();
  }
}

void palko::BindEvents() {
  Command1->Click = [this] { Command1_Click(); };
  Command27->Click = [this] { Command27_Click(); };
  Command15->Click = [this] { Command15_Click(); };
  Command18->Click = [this] { Command18_Click(); };
  Image1->Click = [this] { Image1_Click(); };
  Image2->Click = [this] { Image2_Click(); };
  Image3->Click = [this] { Image3_Click(); };
  Image4->Click = [this] { Image4_Click(); };
  Image5->Click = [this] { Image5_Click(); };
  Label4.On(&forms::Label::Click, [this](int Index) { Label4_Click(Index); });
  using MoveHandler = void (palko::*)(int, int, float, float);
  auto onMove = [this](forms::Control* c, MoveHandler handler) {
    // The handler is captured by value, because the closure outlives this call and the parameter
    // does not.
    c->MouseMove = [this, handler](int Button, int Shift, float X, float Y) { (this->*handler)(Button, Shift, X, Y); };
  };
  onMove(Image1, &palko::Image1_MouseMove);
  onMove(Image2, &palko::Image2_MouseMove);
  onMove(Image3, &palko::Image3_MouseMove);
  onMove(Image4, &palko::Image4_MouseMove);
  onMove(Image5, &palko::Image5_MouseMove);
  onMove(Command1, &palko::Command1_MouseMove);
  onMove(Command15, &palko::Command15_MouseMove);
  onMove(Command27, &palko::Command27_MouseMove);
  onMove(Picture1, &palko::Picture1_MouseMove);
  onMove(Picture2, &palko::Picture2_MouseMove);
  onMove(Command18, &palko::Command18_MouseMove);
  BindToolEvents();
  BindTextEvents();
  // The search is recursive, so it also reaches the controls inside the two boxes and the inner
  // widgets of the combo boxes.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// A click on the palette makes it the active window, where the board's keys (F1 to F12,
// the arrows, Delete, Alt) would no longer reach the board: once the click is handled the
// board is active again, unless the teacher is typing into the phrase or font list.
bool palko::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && !InTextEntry(qobject_cast<QWidget*>(watched))) {
    // The zero delay postpones the call until control is back in the event loop, after the release
    // has been delivered. With the palette as context object, Qt drops the call if the palette is
    // destroyed first. The event itself is still passed on below.
    QTimer::singleShot(0, this, [this] { GiveActivationBack(); });
  }
  return PaletteWindow::eventFilter(watched, event);
}

bool palko::InTextEntry(const QWidget* w) const {
  for (const QWidget* entry : {static_cast<const QWidget*>(Combo1), static_cast<const QWidget*>(Combo2)}) {
    // The ancestor test is needed because the focus can sit on a combo box's inner editor and not
    // on the combo box itself. A null widget counts as not being text entry.
    if (w != nullptr && (w == entry || entry->isAncestorOf(w))) return true;
  }
  return false;
}

void palko::GiveActivationBack() {
  // An open dialog or popup, such as a dropped-down list, keeps the activation; taking it away
  // could close the popup before a choice is made.
  if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return;
  // Conditions are checked again here, since a click handler may already have activated another
  // window or moved the focus into a list.
  if (QApplication::activeWindow() != this || InTextEntry(QApplication::focusWidget())) return;
  ds* b = board::BoardSlot().peek();
  if (b != nullptr && b->isVisible()) b->activateWindow();
}

// -------------------------------------------------------------------------- load

void palko::Form_Load() {
  // Writing starts in the user's own layout unless that is US English.
  services::KeyboardLayouts& layouts = services::layouts();
  if (layouts.Current() != services::kLayoutUsEnglish) layouts.Previous();
  ColorTarget = true;
  // The whole window takes one alpha.
  services::windows().SetOpacity(this, 10);
}

// -------------------------------------------------------------------------- pointer, drag

void palko::pin() { board::CustomPointer(*this, QStringLiteral("pencil.cur")); }

void palko::Form_MouseDown(int Button, int Shift, float X, float Y) {
  // Any button grabs the window.
  setScaleMode(forms::kScaleTwips);
  // The grab point is kept in the window's own coordinates, not the screen's, and Form_MouseMove
  // relies on that.
  DragStartX = X;
  DragStartY = Y;
  Dragging = kTrue16;
}

void palko::Form_MouseMove(int Button, int Shift, float X, float Y) {
  services::windows().SetOpacity(this, 120);
  board::CustomPointer(*this, QStringLiteral("handgrab.cur"));
  // The grabbed point stays under the pointer.
  const double left = Left() + (X - DragStartX);
  const double top = Top() + (Y - DragStartY);
  if (Dragging) Move(left, top);
}

void palko::Form_MouseUp(int Button, int Shift, float X, float Y) { Dragging = kFalse16; }

// -------------------------------------------------------------------------- width

void palko::StepWidth(double step, const std::function<bool(double)>& keepGoing) {
  // The window manager answers each resize later, and an answer to an earlier step can
  // arrive in the middle of the loop: reading the window then would step back. A loop goes
  // on from the width last asked for, by itself or by a loop run inside one of its steps.
  struct Depth {
    int& loops;
    // Counting in the constructor and destructor keeps widthLoops_ right on each way out of
    // StepWidth, including an exception.
    explicit Depth(int& l) : loops(++l) {}
    ~Depth() { --loops; }
  };
  // Only the outermost loop reads the real width; a nested one carries on from the width already
  // asked for.
  if (widthLoops_ == 0) askedWidth_ = Width();
  const Depth depth(widthLoops_);
  // Rounds the target to whole pixels and converts it back, so the planned widths match what a
  // window can take. At 15 twips to the pixel, 14370 + 200 = 14570 becomes 971 pixels, or 14565
  // twips.
  const auto nextWidth = [step](double w) { return forms::PixelsToTwips(forms::TwipsToPixels(w + step)); };
  // Work out the steps from here as whole pixels take them, then take at most that many.
  constexpr int kMostSteps = 10000;
  int steps = 0;
  // This pass only counts and leaves the window alone. The count limits the second loop, which
  // therefore ends even if the window refuses the new widths.
  for (double w = askedWidth_; steps < kMostSteps && keepGoing(w); ++steps) {
    const double next = nextWidth(w);
    // A step too small to change the pixel width would repeat for ever, and a negative width
    // cannot be asked for.
    if (next == w || next < 0) break;
    w = next;
  }
  // The condition is tested again because a nested loop may have changed askedWidth_ during the
  // events of an earlier step.
  for (int i = 0; i < steps && keepGoing(askedWidth_); ++i) {
    const double next = nextWidth(askedWidth_);
    if (!platform::TryStep([&] { setWidth(next); })) break;
    // Recorded only after the resize succeeded, so a failed step leaves the last accepted width as
    // the starting point.
    askedWidth_ = next;
    // Lets the window repaint between steps. It also lets another width button's click through,
    // and that click starts a loop inside this one.
    services::events().DoEvents();
  }
}

void palko::Command1_Click() {
  // At 15 twips to the pixel, the initial width of 14370 takes one step to 14565 and stops, being
  // past 14480.
  StepWidth(200, [](double w) { return !(w > 14480); });
}

void palko::Command27_Click() {
  // A palette already wider than 10100 takes no step, so this button never narrows it.
  StepWidth(200, [](double w) { return !(w > 10100); });
}

void palko::Command15_Click() {
  // A width of exactly 360 still takes a step, so the folded strip ends below 360 and keeps a
  // sliver to press.
  StepWidth(-200, [](double w) { return w >= 360; });
}

void palko::Command18_Click() {
  forms::PictureBox* toolbar = board::Board().Picture3;
  toolbar->setVisible(!toolbar->Visible());
}

// -------------------------------------------------------------------------- image buttons

void palko::Image1_Click() {
  BoardState& s = board::State();
  // The palette draws nothing itself: it only sets flags in the shared board state, turning pencil
  // mode off as the triangle tool goes on.
  s.TriangleTool = true;
  s.PencilMode = false;
}

// This is the board's Shape1, not the palette's highlight frame of the same name.
void palko::Image2_Click() { board::Board().Shape1->show(); }

void palko::Image3_Click() { board::Board().clockk->show(); }

void palko::StampTemplateBy(double delta) {
  // Each step on its own: a failing one is skipped.
  ds& b = board::Board();
  bool act = false;
  // Image1 and Image6 here belong to the board. If the test itself fails, act stays false and
  // nothing is resized.
  platform::TryStep([&] { act = b.Image1->Visible() && board::State().FileStampMode != 0; });
  if (!act) return;
  // Width and height change by the same amount, not in proportion: with a delta of 20, 400 by 200
  // becomes 420 by 220. As the two steps are separate, one can succeed without the other.
  platform::TryStep([&] { b.Image6->setWidth(b.Image6->Width() + delta); });
  platform::TryStep([&] { b.Image6->setHeight(b.Image6->Height() + delta); });
  platform::TryStep([&] { b.Image1->update(); });
}

void palko::Image4_Click() { StampTemplateBy(20); }

void palko::Image5_Click() { StampTemplateBy(-20); }

void palko::HighlightOver(const forms::Control& c) {
  // The frame's height is left as it was. The positions fit only controls inside Picture1, because
  // the frame lies in that box and shares its coordinates.
  Shape1->setTop(c.Top());
  Shape1->setWidth(c.Width());
  Shape1->setLeft(c.Left());
}

void palko::Image1_MouseMove(int, int, float, float) { HighlightOver(*Image1); }
void palko::Image2_MouseMove(int, int, float, float) { HighlightOver(*Image2); }
void palko::Image3_MouseMove(int, int, float, float) { HighlightOver(*Image3); }

void palko::Image4_MouseMove(int, int, float, float) {
  HighlightOver(*Image4);
  // The two stamp size buttons also set the pointer, which the first three images leave alone.
  pin();
}

void palko::Image5_MouseMove(int, int, float, float) {
  HighlightOver(*Image5);
  pin();
}

void palko::Brighten() {
  services::windows().SetOpacity(this, 120);
  pin();
}

void palko::Command1_MouseMove(int, int, float, float) { Brighten(); }

void palko::Command15_MouseMove(int, int, float, float) { Brighten(); }

void palko::Command27_MouseMove(int, int, float, float) { Brighten(); }

void palko::Picture1_MouseMove(int, int, float, float) { Brighten(); }

void palko::Picture2_MouseMove(int, int, float, float) { Brighten(); }

// Sets the pointer only; unlike the other buttons on the strip, this one leaves the opacity as it
// is.
void palko::Command18_MouseMove(int, int, float, float) { pin(); }

// -------------------------------------------------------------------------- the program's palette

namespace palette {

void Install() {
  // Nothing is built here: the palette is made when the factory is called, and the caller receives
  // a raw pointer to it.
  board::SetPaletteFactory([]() -> PaletteWindow* { return new palko(); });
}

palko& Palko() {
  auto* p = dynamic_cast<palko*>(&board::Palette());
  // The cast gives null for another palette type; throwing here means callers can use the returned
  // reference without a test.
  if (!p) throw platform::StepFailure("the palette is not palko");
  return *p;
}

}  // namespace palette

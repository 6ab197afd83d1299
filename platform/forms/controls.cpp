/*
 * Gives the window's controls their drawing, sizing and events on top of Qt widgets. Property
 * setters store a value, then refit, repaint or rebuild a palette; text styling goes through
 * TextLook, whose LookChanged each styled control overrides. Constructors name the control and
 * apply its look; where an initial text is set on a Qt text field, that comes before the change
 * signal is connected, so construction raises no Change. Signals of Qt's own widgets are turned
 * into Click, Change, Scroll and Tick. Out-of-range values throw StepFailure before anything is
 * stored.
 */
#include "platform/forms/controls.h"

#include <QAbstractItemView>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/forms/twips.h"

namespace forms {

// --- fonts and colours

QFont QtFontOf(const FontSpec& spec) {
  QFont f(spec.name);
  // Points become pixels at 96 dots per inch, so 12 points give 12 * 96 / 72 = 16 pixels. The
  // floor of 1 matters because Qt refuses a pixel size of zero or less.
  f.setPixelSize(std::max(1, platform::PixelRound(spec.size * 96.0 / 72.0)));
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  return f;
}

// Like the other setters of TextLook, this stores the value and leaves its effect to LookChanged,
// which runs even when the value is the same as before.
void TextLook::setBackColor(platform::Colour c) {
  back_ = c;
  LookChanged();
}

void TextLook::setForeColor(platform::Colour c) {
  fore_ = c;
  LookChanged();
}

void TextLook::setFontSpec(const FontSpec& f) {
  font_ = f;
  LookChanged();
}

void TextLook::setFontName(const QString& name) {
  font_.name = name;
  LookChanged();
}

void TextLook::setFontSize(double points) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(points > 0) || points > 2160) throw platform::StepFailure("font size");
  font_.size = points;
  LookChanged();
}

void TextLook::setFontBold(bool on) {
  font_.bold = on;
  LookChanged();
}

void TextLook::setFontItalic(bool on) {
  font_.italic = on;
  LookChanged();
}

void TextLook::setFontUnderline(bool on) {
  font_.underline = on;
  LookChanged();
}

// Starts from the widget's present palette so that roles not named here keep their colours. The
// caller picks the roles because Qt widgets differ in which one they fill with: Base for edit
// fields, Window for check boxes and option buttons.
void TextLook::ApplyTo(QWidget* w, QPalette::ColorRole backRole, QPalette::ColorRole foreRole) const {
  w->setFont(QtFontOf(font_));
  QPalette pal = w->palette();
  pal.setColor(backRole, BackQColor());
  pal.setColor(foreRole, ForeQColor());
  pal.setColor(QPalette::WindowText, ForeQColor());
  w->setPalette(pal);
}

namespace {

// Default colours of the controls: the system's button face and text, window and text.
constexpr platform::Colour kButtonFace = 0x8000000Fu;
constexpr platform::Colour kButtonText = 0x80000012u;
constexpr platform::Colour kWindowBack = 0x80000005u;
constexpr platform::Colour kWindowText = 0x80000008u;

// Gives the horizontal part alone; callers add the vertical flag. An unknown value reads as left.
Qt::Alignment HorizontalOf(int alignment) {
  switch (alignment) {
    case kAlignRight: return Qt::AlignRight;
    case kAlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

// --- Label

Label::Label(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::Lightweight), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  // Set directly rather than through setCaption, so the starting caption raises no Change.
  caption_ = name;
  LookChanged();
}

// Translates the caption for symbol fonts at the moment of use. caption_ keeps the text as it was
// set, so changing to another font and back loses nothing; measuring and painting both have to use
// this text to agree.
QString Label::Shown() const {
  return platform::IsSymbolFace(fontSpec().name) ? platform::ToSymbolCodes(caption_) : caption_;
}

// An equal caption returns early and raises no Change. Otherwise Change runs last, when the label
// already has its new size.
void Label::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Fit();
  update();
  if (Change) Change();
}

void Label::setBackStyle(int style) {
  backStyle_ = style;
  update();
}

void Label::setAlignment(int a) {
  alignment_ = a;
  update();
}

void Label::setRightToLeft(bool on) {
  rtl_ = on;
  setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
  update();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  Fit();
}

void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  Fit();
  update();
}

void Label::setBorderStyle(int style) {
  border_ = style;
  Fit();
  update();
}

void Label::LookChanged() {
  setFont(QtFontOf(fontSpec()));
  Fit();
  update();
}

// Sizes the label to its text when AutoSize is on and leaves it alone otherwise. It has to run
// after any change of text, font, wrapping or border. The frame of 2 pixels matches the inset
// paintEvent applies inside a border.
void Label::Fit() {
  if (!autoSize_) return;
  const QFontMetrics fm(font());
  const int frame = border_ ? 2 : 0;
  QRect r;
  if (wordWrap_) {
    // Wrapping needs a fixed width, so the present one is kept as the limit and the height is left
    // practically open. A bordered label 100 pixels wide lays its text out in 96.
    r = fm.boundingRect(QRect(0, 0, std::max(1, width() - 2 * frame), 100000),
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Shown());
  } else {
    r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, Shown());
    // The advance can be wider than the bounding rectangle, for example with trailing spaces, so
    // the larger of the two is taken.
    r.setWidth(std::max(r.width(), fm.horizontalAdvance(Shown())));
  }
  // An empty caption still gets the height of one line of the font.
  resize(r.width() + 2 * frame, std::max(r.height(), fm.height()) + 2 * frame);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (backStyle_ != 0) p.fillRect(rect(), BackQColor());
  QRect area = rect();
  if (border_) {
    p.setPen(QColor(0, 0, 0));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the right and
    // bottom edges are pulled in to stay visible.
    p.drawRect(area.adjusted(0, 0, -1, -1));
    area.adjust(2, 2, -2, -2);
  }
  p.setPen(ForeQColor());
  p.setFont(font());
  int flags = int(HorizontalOf(alignment_)) | Qt::AlignTop;
  // A label of fixed size wraps even with WordWrap off. With AutoSize on and WordWrap off the text
  // stays unwrapped, as Fit measured it.
  if (wordWrap_ || !autoSize_) flags |= Qt::TextWordWrap;
  p.setLayoutDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
  p.drawText(area, flags, Shown());
}

// --- Image

Image::Image(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::Lightweight) {
  SetName(name, index);
}

void Image::setPicture(const Picture& p) {
  picture_ = p;
  Fit();
  update();
}

void Image::setStretch(bool on) {
  stretch_ = on;
  Fit();
  update();
}

void Image::setBorderStyle(int style) {
  border_ = style;
  Fit();
  update();
}

// Takes the size of the picture plus a one-pixel border on each side: 32 by 32 becomes 34 by 34
// with a border. A stretched image keeps the size it was given, and so does one without a picture.
void Image::Fit() {
  if (stretch_ || picture_.isEmpty()) return;
  const int frame = border_ ? 1 : 0;
  resize(picture_.width() + 2 * frame, picture_.height() + 2 * frame);
}

void Image::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int frame = border_ ? 1 : 0;
  if (!picture_.isEmpty()) {
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    if (stretch_) p.drawImage(inner, picture_.image());
    else p.drawImage(inner.topLeft(), picture_.image());
  }
  if (border_) {
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// --- Shape and Line

void Outline::setBorderColor(platform::Colour c) {
  borderColor_ = c;
  OutlineChanged();
}

void Outline::setBorderWidth(int pixels) {
  if (pixels < 1) throw platform::StepFailure("border width");
  borderWidth_ = pixels;
  OutlineChanged();
}

void Outline::setBorderStyle(int style) {
  borderStyle_ = style;
  OutlineChanged();
}

// Style 0 gives no pen at all, which Shape reads as a border of width zero. Flat caps end a stroke
// exactly at its end points and miter joins keep corners sharp. Styles outside 2 to 5 stay solid.
QPen Outline::Pen() const {
  if (borderStyle_ == 0) return QPen(Qt::NoPen);
  QPen pen(platform::ToQColor(borderColor_));
  pen.setWidth(borderWidth_);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // Patterned borders only draw at width 1.
  if (borderWidth_ == 1) {
    switch (borderStyle_) {
      case 2: pen.setStyle(Qt::DashLine); break;
      case 3: pen.setStyle(Qt::DotLine); break;
      case 4: pen.setStyle(Qt::DashDotLine); break;
      case 5: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
  }
  return pen;
}

Shape::Shape(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::MouseTransparent) {
  SetName(name, index);
}

void Shape::setShape(int shape) {
  shape_ = shape;
  update();
}

void Shape::setBackStyle(int style) {
  backStyle_ = style;
  update();
}

void Shape::setBackColor(platform::Colour c) {
  backColor_ = c;
  update();
}

void Shape::setFillColor(platform::Colour c) {
  fillColor_ = c;
  update();
}

void Shape::setFillStyle(int style) {
  fillStyle_ = style;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect box = rect();
  if (shape_ == kShapeSquare || shape_ == kShapeCircle || shape_ == kShapeRoundedSquare) {
    const int side = std::min(box.width(), box.height());
    // The square forms use the shorter side and are centred along the longer one: in a 100 by 60
    // control the side is 60 and the form starts at x 20.
    box = QRect(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
  }
  // The border lies inside the control.
  const QPen pen = Pen();
  const int bw = pen.style() == Qt::NoPen ? 0 : pen.width();
  // A stroke is centred on its path, so the path moves in by half the border width. With a border
  // of 4 it lies 2 pixels inside the box and the outer edge of the stroke meets the box.
  const QRectF path = QRectF(box).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
  auto draw = [&](QPainter& q) {
    // Rounded corners have a radius of one sixth of the shorter side, so 60 pixels give 10.
    const double r = std::min(path.width(), path.height()) / 6.0;
    switch (shape_) {
      case kShapeOval:
      case kShapeCircle: q.drawEllipse(path); break;
      case kShapeRoundedRectangle:
      case kShapeRoundedSquare: q.drawRoundedRect(path, r, r); break;
      default: q.drawRect(path); break;
    }
  };
  // The form is painted in up to three passes: back colour, fill, border. The first two run
  // without a pen, so the outline is drawn once and on top.
  p.setPen(Qt::NoPen);
  if (backStyle_ != 0) {
    p.setBrush(platform::ToQColor(backColor_));
    draw(p);
  }
  // Style 1 is the transparent fill. A hatch leaves gaps that show the back colour, or what lies
  // below the shape when BackStyle is 0.
  if (fillStyle_ != 1) {
    static const Qt::BrushStyle kHatch[] = {Qt::SolidPattern,   Qt::NoBrush,       Qt::HorPattern,
                                            Qt::VerPattern,     Qt::BDiagPattern,  Qt::FDiagPattern,
                                            Qt::CrossPattern,   Qt::DiagCrossPattern};
    // The fill style is the index into kHatch, so the order of that table matters; the clamp keeps
    // unknown styles inside it.
    const int s = std::clamp(fillStyle_, 0, 7);
    p.setBrush(QBrush(platform::ToQColor(fillColor_), kHatch[s]));
    draw(p);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(pen);
  draw(p);
}

Line::Line(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::MouseTransparent) {
  SetName(name, index);
  Place();
}

// The single-coordinate setters pass the other three on unchanged, so all of them end in Place.
void Line::setX1(double v) { SetPoints(v, y1_, x2_, y2_); }
void Line::setY1(double v) { SetPoints(x1_, v, x2_, y2_); }
void Line::setX2(double v) { SetPoints(x1_, y1_, v, y2_); }
void Line::setY2(double v) { SetPoints(x1_, y1_, x2_, v); }

void Line::SetPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Place();
}

// Turns the end points into pixels of the container and makes the widget just large enough to hold
// the line. A container that is a Surface converts with its own scale; in others the coordinates
// are twips.
void Line::Place() {
  QWidget* c = parentWidget();
  auto* s = dynamic_cast<const Surface*>(c);
  auto px = [&](double x, double y) {
    if (s) return QPoint(platform::PixelRound(s->ToPixelX(x)), platform::PixelRound(s->ToPixelY(y)));
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
  };
  p1_ = px(x1_, y1_);
  p2_ = px(x2_, y2_);
  // The margin leaves room for the thickness of the stroke and gives level and upright lines some
  // extent. From pixel (10, 20) to (50, 20) with border width 1 the box runs from (9, 19) to (51,
  // 21), which is 43 by 3.
  const int m = BorderWidth();
  const QRect box = QRect(QPoint(std::min(p1_.x(), p2_.x()), std::min(p1_.y(), p2_.y())),
                          QPoint(std::max(p1_.x(), p2_.x()), std::max(p1_.y(), p2_.y())))
                        .adjusted(-m, -m, m, m);
  setGeometry(box);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Pen());
  // The end points are held in container pixels while the painter starts at the widget's corner,
  // so the position is taken off: (10, 20) in a widget at (9, 19) is drawn at (1, 1).
  p.drawLine(p1_ - pos(), p2_ - pos());
}

// --- TextBox

TextBox::TextBox(QWidget* container, const QString& name, int index)
    : ControlWidget<QLineEdit>(container), TextLook(kWindowBack, kWindowText) {
  SetName(name, index);
  QLineEdit::setText(name);
  LookChanged();
  // textChanged covers typing as well as changes made by code, so setText and setSelText need not
  // raise Change themselves.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Change) Change();
  });
}

void TextBox::setText(const QString& t) {
  if (t == text()) return;
  QLineEdit::setText(t);
}

// Without a selection this is the caret position, so SelStart has a meaning in both cases.
int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

// Drops the selection first, so a caller sets SelStart before SelLength. Positions outside the
// text move to its nearest end.
void TextBox::setSelStart(int pos) {
  deselect();
  setCursorPosition(std::clamp(pos, 0, int(text().size())));
}

int TextBox::SelLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }

void TextBox::setSelLength(int length) {
  const int start = SelStart();
  // The length is cut at the end of the text: with 10 characters and a start of 7, a length of 5
  // selects 3. A negative length selects nothing.
  setSelection(start, std::clamp(length, 0, int(text().size()) - start));
}

// Replaces the selection, or inserts at the caret when nothing is selected.
void TextBox::setSelText(const QString& t) { insert(t); }

void TextBox::setAlignment(int a) {
  alignment_ = a;
  QLineEdit::setAlignment(HorizontalOf(a) | Qt::AlignVCenter);
}

void TextBox::setRightToLeft(bool on) { setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight); }

void TextBox::LookChanged() { ApplyTo(this, QPalette::Base, QPalette::Text); }

// --- buttons

CommandButton::CommandButton(QWidget* container, const QString& name, int index)
    : ControlWidget<QPushButton>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  setText(name);
  // Click comes from the clicked signal, which also covers the keyboard. With click-on-release
  // left on, a mouse click would raise Click a second time.
  setClickOnRelease(false);
  setAutoDefault(false);
  LookChanged();
  connect(this, &QPushButton::clicked, this, [this] { FireClick(); });
}

void CommandButton::setStyle(int style) {
  style_ = style;
  LookChanged();
}

void CommandButton::LookChanged() {
  setFont(QtFontOf(fontSpec()));
  QPalette pal = palette();
  pal.setColor(QPalette::ButtonText, ForeQColor());
  // The chosen back colour shows with style 1; other styles keep the system's button face, though
  // the colour stays stored.
  pal.setColor(QPalette::Button, style_ == 1 ? BackQColor() : platform::ToQColor(kButtonFace));
  setPalette(pal);
}

OptionButton::OptionButton(QWidget* container, const QString& name, int index)
    : ControlWidget<QRadioButton>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  setText(name);
  setClickOnRelease(false);
  setAutoFillBackground(true);
  // As for the check box: the back colour sits in Window, not in the Button role.
  setBackgroundRole(QPalette::Window);
  // Qt would group every option button below the container, frames included.
  setAutoExclusive(false);
  LookChanged();
  // Does the grouping that automatic exclusivity would have done, among the direct children of the
  // same parent. The others are cleared before Click runs, so the handler finds one button set;
  // their own toggled signals arrive with false and return at once. Setting the button from code
  // raises Click too, but setting one that is already on does not.
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    for (QObject* o : parentWidget()->children()) {
      if (auto* other = qobject_cast<OptionButton*>(o); other && other != this) other->setChecked(false);
    }
    FireClick();
  });
}

void OptionButton::LookChanged() { ApplyTo(this, QPalette::Window, QPalette::WindowText); }

CheckBox::CheckBox(QWidget* container, const QString& name, int index)
    : ControlWidget<QCheckBox>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  setText(name);
  setClickOnRelease(false);
  setAutoFillBackground(true);
  // A button fills with its Button role; the check box's back colour sits in Window.
  setBackgroundRole(QPalette::Window);
  LookChanged();
  // Runs on a change of state from the user or from code, so setValue raises Click when the value
  // differs.
  connect(this, &QCheckBox::stateChanged, this, [this] { FireClick(); });
}

// 0 is unchecked, 1 checked and 2 the grey middle state, the same numbers setValue takes.
int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::setValue(int v) {
  if (v < 0 || v > 2) throw platform::StepFailure("check box value");
  if (v == 2) setTristate(true);
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::LookChanged() { ApplyTo(this, QPalette::Window, QPalette::WindowText); }

// --- Frame

// Draws the frame's caption letters only, so a control under the caption keeps its face
// around them; the mouse goes through to what lies below.
class FrameCaptionInk : public QWidget {
 public:
  // Being a child widget, it paints after the frame itself, and it can be raised above the frame's
  // other children.
  explicit FrameCaptionInk(Frame* frame) : QWidget(frame), frame_(frame) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    int baseline = 0;
    const QRect band = frame_->CaptionBand(&baseline);
    QPainter p(this);
    p.setFont(frame_->font());
    p.setPen(frame_->ForeQColor());
    // Two pixels from the left, half of the 4 that CaptionBand adds to the text width.
    p.drawText(QPoint(2, baseline - band.top()), frame_->caption_);
  }

 private:
  Frame* frame_;
};

Frame::Frame(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  caption_ = name;
  ink_ = new FrameCaptionInk(this);
  LookChanged();
}

// PlaceCaption moves and redraws the letters, while update redraws the frame, whose border gap
// follows the caption's width.
void Frame::setCaption(const QString& c) {
  caption_ = c;
  PlaceCaption();
  update();
}

void Frame::setBorderStyle(int style) {
  border_ = style;
  update();
}

void Frame::LookChanged() {
  setFont(QtFontOf(fontSpec()));
  PlaceCaption();
  update();
}

bool Frame::event(QEvent* e) {
  // In a right-to-left frame the caption's position depends on the width, so a resize moves it as
  // well.
  if (e->type() == QEvent::LayoutDirectionChange || e->type() == QEvent::Resize) PlaceCaption();
  // Controls made in the frame later are raised over what was there; the caption stays on top.
  if (ink_ && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished)) {
    // ChildAdded arrives while the child is still being constructed, so the raise is queued until
    // control returns to the event loop. By then the caption widget may be gone, which the
    // QPointer notices; a destroyed frame cancels the call.
    QPointer<QWidget> ink = ink_;
    QMetaObject::invokeMethod(
        this, [ink] { if (ink) ink->raise(); }, Qt::QueuedConnection);
    // The child is being made ready for showing here, so the caption is also raised at once and
    // need not wait for the queue.
    if (e->type() == QEvent::ChildPolished) ink_->raise();
  }
  return ControlWidget<QWidget>::event(e);
}

// The band is as tall as the caption's ink as well as the font's line: dots and marks may
// reach past the font's ascent and descent.
QRect Frame::CaptionBand(int* baseline) const {
  // Without a caption the band is a null rectangle: PlaceCaption hides the letters, and paintEvent
  // draws the border from the top edge without a gap.
  if (caption_.isEmpty()) {
    if (baseline) *baseline = 0;
    return QRect();
  }
  const QFontMetrics fm(font());
  const QRect ink = fm.boundingRect(caption_);
  // Ink coordinates are relative to the baseline with up as negative, so the negated top is the
  // height above it. That height is also where the baseline lies within the band.
  const int above = std::max(fm.ascent(), -ink.top() + 1);
  const int below = std::max(fm.descent(), ink.bottom() + 2);
  if (baseline) *baseline = above;
  const int w = std::max(fm.horizontalAdvance(caption_), ink.right() + 1);
  // A right-to-left frame reads from its right edge, so its caption starts there.
  const int left = layoutDirection() == Qt::RightToLeft ? width() - 8 - (w + 4) : 8;
  // With a text width of 50 the band is 54 wide. It starts at x 8, or in a right-to-left frame 200
  // wide at 200 - 8 - 54 = 138.
  return QRect(left, 0, w + 4, above + below);
}

void Frame::PlaceCaption() {
  if (!ink_) return;
  const QRect band = CaptionBand();
  ink_->setGeometry(band);
  ink_->setVisible(!band.isEmpty());
  ink_->update();
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), BackQColor());
  const QRect band = CaptionBand();
  // The top border runs through the middle of the caption band, so a band 16 pixels tall puts it
  // at y 8.
  const int top = band.height() / 2;
  if (border_) {
    p.setPen(QColor(128, 128, 128));
    p.drawRect(QRect(0, top, width() - 2, height() - top - 2));
    p.setPen(QColor(255, 255, 255));
    // The white rectangle lies one pixel right of and below the grey one, which makes the line
    // look etched.
    p.drawRect(QRect(1, top + 1, width() - 2, height() - top - 2));
  }
  // Painted after the border to open a gap in it; the letters come later from FrameCaptionInk.
  if (!band.isEmpty()) p.fillRect(band, BackQColor());
}

// --- PictureBox

PictureBox::PictureBox(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container), Surface(this) {
  SetName(name, index);
  // Qt no longer clears the widget before painting, so paintEvent has to cover the whole area with
  // image and border.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);  // a picture box takes keys once clicked
  SyncImage();
}

void PictureBox::setBorderStyle(int style) {
  border_ = style;
  SyncImage();
  update();
}

void PictureBox::setPicture(const Picture& p) {
  if (autoSize_ && !p.isEmpty()) {
    resize(p.width() + 2 * BorderPixels(), p.height() + 2 * BorderPixels());
    // Qt holds back the resize event of a hidden widget, so the image is brought to the new size
    // here, before the picture is set.
    SyncImage();
  }
  Surface::setPicture(p);
}

// Keeps the persistent image as large as the area inside the border. It has to run after a change
// of size or border; a control smaller than its border gets an image of size zero.
void PictureBox::SyncImage() {
  const int b = BorderPixels();
  SetPixelSize(std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

// Covers changes of geometry while hidden, when the resize event comes later.
void PictureBox::GeometryChanged() { SyncImage(); }

void PictureBox::resizeEvent(QResizeEvent* e) {
  // The image is resized before the Resize handler runs, so the handler can draw at the new size.
  SyncImage();
  QWidget::resizeEvent(e);
  if (Resize) Resize();
}

QPointF PictureBox::ToOwnUnits(QPointF px) const {
  const double b = BorderPixels();
  // The border is taken off first, so the scale's origin lies at the first pixel inside it,
  // matching where paintEvent places the image.
  return {FromPixelX(px.x() - b), FromPixelY(px.y() - b)};
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int b = BorderPixels();
  PaintImage(p, QPoint(b, b), QRect(0, 0, PixelWidth(), PixelHeight()));
  if (b) {
    // A sunken edge, two pixels deep.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);
  }
}

// --- ScrollBar

ScrollBar::ScrollBar(QWidget* container, const QString& name, Qt::Orientation orientation, int index)
    : ControlWidget<QScrollBar>(container) {
  SetName(name, index);
  setOrientation(orientation);
  SetRange();
  // Remembers where a drag began. While the slider is held, value changes raise Scroll; on release
  // Change runs once if the value differs. Dragging from 10 to 15 gives Scroll on the way and one
  // Change; returning to 10 before release gives no Change.
  connect(this, &QScrollBar::sliderPressed, this, [this] { dragStart_ = Value(); });
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (isSliderDown()) {
      if (Scroll) Scroll();
    } else if (Change) {
      Change();
    }
  });
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    if (Value() != dragStart_ && Change) Change();
  });
}

void ScrollBar::SetRange() {
  // A Min above Max runs the bar the other way.
  QSignalBlocker block(this);
  // Qt needs an ascending range, so Min 100 and Max 0 become 0 to 100 with both the appearance and
  // the controls inverted.
  setInvertedAppearance(min_ > max_);
  setInvertedControls(min_ > max_);
  setRange(std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::setMin(int v) {
  const int before = value();
  min_ = v;
  SetRange();
  // Narrowing the range can move the value: at value 3 in 0 to 10, a Min of 5 makes it 5. SetRange
  // blocks signals, so Change is raised here, once.
  if (value() != before && Change) Change();
}

void ScrollBar::setMax(int v) {
  const int before = value();
  max_ = v;
  SetRange();
  if (value() != before && Change) Change();
}

int ScrollBar::Value() const { return value(); }

void ScrollBar::setValue(int v) {
  // Qt would quietly clamp the value; here it is refused. Both ends are ordered first because Min
  // may be above Max.
  if (v < std::min(min_, max_) || v > std::max(min_, max_)) throw platform::StepFailure("scroll value");
  QScrollBar::setValue(v);
}

// --- ComboBox

ComboBox::ComboBox(QWidget* container, const QString& name, int style, int index)
    : ControlWidget<QComboBox>(container), TextLook(kWindowBack, kWindowText), style_(style) {
  SetName(name, index);
  // Style 2 is a plain list without an edit field, so lineEdit() is null there, and the members
  // that use it check for that or handle style 2 first.
  setEditable(style_ != 2);
  setInsertPolicy(QComboBox::NoInsert);
  setClickOnRelease(false);
  if (lineEdit()) {
    lineEdit()->setText(name);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      if (Change) Change();
    });
  }
  // activated reports choices made by the user; a choice made by code gets its Click from
  // setListIndex.
  connect(this, &QComboBox::activated, this, [this] { FireClick(); });
  LookChanged();
}

// For style 2 the text has to match an entry, without regard to case, and choosing it raises Click
// instead of Change. With an edit field any text is accepted.
void ComboBox::setText(const QString& t) {
  if (style_ == 2) {
    const int i = findText(t, Qt::MatchFixedString);
    if (i < 0) throw platform::StepFailure("no such entry");
    setListIndex(i);
    return;
  }
  if (t == currentText()) return;
  lineEdit()->setText(t);
  // Setting the field's text from code does not emit textEdited, so Change is raised here.
  if (Change) Change();
}

int ComboBox::SelStart() const {
  if (!lineEdit()) return 0;
  return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
}

void ComboBox::setSelStart(int pos) {
  if (!lineEdit()) return;
  lineEdit()->deselect();
  lineEdit()->setCursorPosition(std::clamp(pos, 0, int(lineEdit()->text().size())));
}

int ComboBox::SelLength() const {
  return lineEdit() && lineEdit()->hasSelectedText() ? int(lineEdit()->selectedText().size()) : 0;
}

void ComboBox::setSelLength(int length) {
  if (!lineEdit()) return;
  const int start = SelStart();
  lineEdit()->setSelection(start, std::clamp(length, 0, int(lineEdit()->text().size()) - start));
}

QString ComboBox::SelText() const { return lineEdit() ? lineEdit()->selectedText() : QString(); }

void ComboBox::setSelText(const QString& t) {
  if (!lineEdit()) return;
  const QString before = lineEdit()->text();
  lineEdit()->insert(t);
  if (lineEdit()->text() != before && Change) Change();
}

void ComboBox::setRightToLeft(bool on) {
  const Qt::LayoutDirection d = on ? Qt::RightToLeft : Qt::LeftToRight;
  setLayoutDirection(d);
  // The list drops down in a window of its own, so it is given the direction separately.
  view()->setLayoutDirection(d);
}

void ComboBox::AddItem(const QString& item, int at) {
  // An index equal to the count is allowed and appends, as does a negative one.
  if (at > count()) throw platform::StepFailure("list index");
  // Adding to an editable box keeps the text being edited.
  const QString keep = lineEdit() ? lineEdit()->text() : QString();
  const int current = currentIndex();
  QSignalBlocker block(this);
  insertItem(at < 0 ? count() : at, item);
  if (lineEdit()) {
    // Qt may make the first entry of an empty box current; with an edit field that choice is
    // undone, and the text is put back after it.
    if (current < 0) setCurrentIndex(-1);
    lineEdit()->setText(keep);
  }
}

void ComboBox::RemoveItem(int at) {
  if (at < 0 || at >= count()) throw platform::StepFailure("list index");
  // Removing the current entry would also change the edit field, so its text is saved and
  // restored. Signals are blocked meanwhile.
  const QString keep = lineEdit() ? lineEdit()->text() : QString();
  QSignalBlocker block(this);
  removeItem(at);
  if (lineEdit()) lineEdit()->setText(keep);
}

void ComboBox::Clear() {
  // clear() empties the edit field along with the list, so the text is carried over.
  const QString keep = lineEdit() ? lineEdit()->text() : QString();
  QSignalBlocker block(this);
  clear();
  if (lineEdit()) lineEdit()->setText(keep);
}

// -1 means no entry. Choosing the current entry again does nothing; a real change raises Click
// once, after the new index is in place.
void ComboBox::setListIndex(int i) {
  if (i < -1 || i >= count()) throw platform::StepFailure("list index");
  if (i == currentIndex()) return;
  {
    QSignalBlocker block(this);
    setCurrentIndex(i);
  }
  FireClick();
}

void ComboBox::LookChanged() {
  ApplyTo(this, QPalette::Base, QPalette::Text);
  // The edit field is a separate widget and gets the font and colours as well.
  if (lineEdit()) ApplyTo(lineEdit(), QPalette::Base, QPalette::Text);
}

// --- Timer

Timer::Timer(QObject* container, const QString& name, int index) : QObject(container) {
  // A timer is no widget and has no SetName, so it builds the same form of object name itself:
  // index 2 gives "Name(2)", a negative index the bare name.
  setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (Tick) Tick();
  });
}

void Timer::setInterval(int ms) {
  if (ms < 0 || ms > 65535) throw platform::StepFailure("timer interval");
  interval_ = ms;
  Update();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  Update();
}

// Runs the timer when it is enabled and the interval is above zero, so interval 0 stops it without
// clearing enabled_. Starting a running timer begins its interval anew, which also happens when
// either property is set to the value it had.
void Timer::Update() {
  if (enabled_ && interval_ > 0) timer_.start(interval_);
  else timer_.stop();
}

}  // namespace forms

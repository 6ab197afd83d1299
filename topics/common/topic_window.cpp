/*
 * Builds the controls of an exercise window and drives what is seen of them. The Add helpers
 * create a control in the given container, or in the window itself, style it from `look` as it
 * stands at that moment and place it in twips; the composite helpers for brackets, relations,
 * fractions, exponents and indices are built on the plain ones. A derived window then sorts the
 * controls into `views`, and ResetTo shows and hides them by those lists. Events pass through
 * DeliverEvent, which remembers per control the boxes its handler wrote, so that a failing handler
 * leaves them empty instead of stale.
 */
#include "topics/common/topic_window.h"

#include <QFontMetrics>

#include "platform/forms/twips.h"
#include "topics/common/exercise.h"
#include "topics/common/relation.h"
#include "topics/common/steps.h"

namespace topics {

TopicWindow::TopicWindow(const QString& name, const QString& caption) : forms::Form(name) {
  setCaption(caption);
  setBackColor(platform::RGB(0, 0, 0));
  setForeColor(platform::RGB(255, 255, 255));
  // The default values of `look` are already in place here, so the form gets the 18-point bold
  // font. Later changes to `look` affect only controls made afterwards.
  setFont(look.font);
  // The window reads right to left; controls keep their left edges all the same, since
  // child positions are never mirrored.
  setLayoutDirection(Qt::RightToLeft);
  // A derived constructor runs after this one and can replace the state, as berson2 does with
  // kWindowNormal.
  setWindowState(forms::kWindowMaximized);
}

// Sets font and colours only. Reading order and alignment are set by AddLabel and AddBox
// themselves, so a control made by hand needs those two set separately.
void TopicWindow::ApplyLook(forms::TextLook* control) const {
  control->setFontSpec(look.font);
  control->setForeColor(look.fore);
  control->setBackColor(look.back);
}

namespace {
// Turns the helpers' null container into the window itself.
QWidget* Into(QWidget* container, QWidget* self) { return container ? container : self; }
}  // namespace

forms::Label* TopicWindow::AddLabel(const QString& name, const QString& caption, double left, double top,
                                    double width, double height, QWidget* container, int index) {
  auto* c = new forms::Label(Into(container, this), name, index);
  ApplyLook(c);
  c->setRightToLeft(look.rightToLeft);
  c->setAlignment(look.alignment);
  c->setCaption(caption);
  c->Move(left, top, width, height);
  return c;
}

forms::TextBox* TopicWindow::AddBox(const QString& name, const QString& text, double left, double top,
                                    double width, double height, QWidget* container, int index) {
  auto* c = new forms::TextBox(Into(container, this), name, index);
  ApplyLook(c);
  c->setBorderStyle(0);
  c->setRightToLeft(look.rightToLeft);
  c->setAlignment(look.alignment);
  c->setText(text);
  c->Move(left, top, width, height);
  return c;
}

// Takes font and colours from the look, but neither its reading order nor its alignment.
forms::CommandButton* TopicWindow::AddButton(const QString& name, const QString& caption, double left,
                                             double top, double width, double height, QWidget* container,
                                             int index) {
  auto* c = new forms::CommandButton(Into(container, this), name, index);
  ApplyLook(c);
  c->setStyle(1);
  c->setCaption(caption);
  c->Move(left, top, width, height);
  return c;
}

forms::Frame* TopicWindow::AddFrame(const QString& name, double left, double top, double width,
                                    double height, QWidget* container, int index) {
  auto* c = new forms::Frame(Into(container, this), name, index);
  ApplyLook(c);
  c->setCaption(QString());
  c->Move(left, top, width, height);
  return c;
}

// Takes two end points instead of a rectangle, and only the fore colour of the look.
forms::Line* TopicWindow::AddLine(const QString& name, double x1, double y1, double x2, double y2,
                                  QWidget* container, int index) {
  auto* c = new forms::Line(Into(container, this), name, index);
  c->setBorderColor(look.fore);
  c->SetPoints(x1, y1, x2, y2);
  return c;
}

// Only the outline follows the look; `look.back` is not applied to a shape.
forms::Shape* TopicWindow::AddShape(const QString& name, int shape, double left, double top, double width,
                                    double height, QWidget* container, int index) {
  auto* c = new forms::Shape(Into(container, this), name, index);
  c->setShape(shape);
  c->setBorderColor(look.fore);
  c->Move(left, top, width, height);
  return c;
}

// findChildren searches recursively, which is how the contents of frames are reached. The cast
// skips plain widgets, and the widget() test keeps only the widget that a control names as its
// own.
std::vector<forms::Control*> TopicWindow::AllControls() const {
  std::vector<forms::Control*> out;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (auto* c = dynamic_cast<forms::Control*>(w); c && c->widget() == w) out.push_back(c);
  }
  return out;
}

// Entries must not be null. A child of a hidden frame stays unseen in Qt until the frame is shown,
// so a view that lists a frame's contents needs the frame in its list too.
void TopicWindow::ShowControls(const std::vector<forms::Control*>& controls) {
  for (auto* c : controls) c->widget()->setVisible(true);
}

void TopicWindow::HideControls(const std::vector<forms::Control*>& controls) {
  for (auto* c : controls) c->widget()->setVisible(false);
}

// Hides the contents of frames as well as the frames, so showing a frame again does not bring its
// contents back unless they are shown too.
void TopicWindow::HideAllControls() { HideControls(AllControls()); }

// Works only from the lists in `views`: a control missing from them is hidden by the first kind
// and never shown again here, and is left alone by the other two.
void TopicWindow::ResetTo(ResetKind kind) {
  switch (kind) {
    case ResetKind::HideAllShowQuestion:
      // Hiding comes first, because the question and the buttons are among the controls it hides.
      HideAllControls();
      ShowControls(views.question);
      ShowControls(views.buttons);
      break;
    case ResetKind::HideSolution:
      HideControls(views.solution);
      ShowControls(views.buttons);
      break;
    case ResetKind::HideFrames:
      HideControls(views.frames);
      break;
  }
}

// Reaches only the boxes that exist when it is called; a box added later takes its order from
// `look.rightToLeft`.
void TopicWindow::SetTextBoxesLeftToRight() {
  for (auto* box : findChildren<forms::TextBox*>()) box->setRightToLeft(false);
}

}  // namespace topics

namespace topics {

namespace {

// Sizes of a raised or lowered box against its base.
constexpr double kSmallWidth = 0.8;
// Height and width are both taken from the base's height, so a wide base does not get a wide
// exponent.
constexpr double kSmallHeight = 0.6;
// Applied to the look's font size, not to the base's own font: a look of 18 gives 10.8.
constexpr double kSmallFont = 0.6;

}  // namespace

void Fraction::ShowFraction() const {
  for (auto* c : Controls()) c->setVisible(true);
  whole->setVisible(false);
}

// Exactly one of the two forms is shown after either call, since each sets the visibility of all
// four controls.
void Fraction::ShowWhole() const {
  for (auto* c : Controls()) c->setVisible(false);
  whole->setVisible(true);
}

std::vector<forms::Control*> Fraction::Controls() const { return {numerator, bar, denominator}; }

// The box ends where the base begins and rises a third of its own height above it. A base at left
// 3000, top 600, height 495 gives a box 396 wide and 297 high at left 2604, top 501.
QRectF ExponentPlace(const forms::Control* base) {
  const double w = base->Height() * kSmallWidth;
  const double h = base->Height() * kSmallHeight;
  return {base->Left() - w, base->Top() - h / 3, w, h};
}

// Same size as the exponent, with a third of it hanging below the base. For a base at top 600,
// height 495, the index runs from 897 to 1194, 99 below the base's bottom edge at 1095.
QRectF IndexPlace(const forms::Control* base) {
  const double w = base->Height() * kSmallWidth;
  const double h = base->Height() * kSmallHeight;
  return {base->Left() - w, base->Top() + base->Height() - h * 2 / 3, w, h};
}

forms::Label* TopicWindow::AddGlyph(const QString& name, const QString& caption, double left, double top,
                                    double width, double height, QWidget* container, int index) {
  auto* c = AddLabel(name, caption, left, top, width, height, container, index);
  // Overrides the control alone; `look` keeps its reading order for the labels that follow.
  c->setRightToLeft(false);
  return c;
}

forms::Label* TopicWindow::AddTallBracket(const QString& name, const QString& caption, double left,
                                          double top, double width, double height, QWidget* container,
                                          int index) {
  auto* c = AddGlyph(name, caption, left, top, width, height, container, index);
  // The font's line (ascent and descent) fills the span.
  forms::FontSpec f = c->fontSpec();
  // Measured at the current size and then scaled in proportion: at size 18 with a line of 36
  // pixels, a span of 1080 twips (72 pixels) gives size 36. The test on `line` avoids a division
  // by zero.
  const int line = QFontMetrics(forms::QtFontOf(f)).height();
  if (line > 0) f.size = f.size * forms::TwipsToPixels(height) / line;
  c->setFontSpec(f);
  return c;
}

Relation* TopicWindow::AddRelation(const QString& name, const QString& strokeName, const QString& caption,
                                   double left, double top, double width, double height, QWidget* container) {
  auto* label = AddGlyph(name, caption, left, top, width, height, container);
  // Runs along the bottom edge of the glyph's rectangle, so the height given decides how far below
  // the sign the stroke lies.
  auto* stroke = AddLine(strokeName, left, top + height, left + width, top + height, container);
  stroke->setBorderColor(label->ForeColor());
  stroke->setBorderWidth(2);
  return new Relation(label, stroke);
}

Fraction TopicWindow::AddFraction(const QString& numerator, const QString& bar, const QString& denominator,
                                  const QString& whole, double left, double top, double width, double rowHeight,
                                  QWidget* container) {
  Fraction f;
  f.numerator = AddBox(numerator, QString(), left, top, width, rowHeight, container);
  // The bar has two pixels free on each side. With top 600 and rows of 495 it lies at 1125, the
  // denominator starts at 1155, and the whole box, centred on the bar, starts at 877.5.
  const double barY = top + rowHeight + forms::kTwipsPerPixel * 2;
  f.bar = AddLine(bar, left, barY, left + width, barY, container);
  f.bar->setBorderWidth(2);
  f.denominator = AddBox(denominator, QString(), left, barY + forms::kTwipsPerPixel * 2, width, rowHeight,
                         container);
  // Made last, so it lies above the bar.
  f.whole = Hidden(AddBox(whole, QString(), left, barY - rowHeight / 2, width, rowHeight, container));
  return f;
}

namespace {

// Changes the size alone; name, weight and character set stay as AddBox set them.
forms::TextBox* Small(forms::TextBox* box, double size) {
  forms::FontSpec f = box->fontSpec();
  f.size = size;
  box->setFontSpec(f);
  return box;
}

}  // namespace

// `container` must be the one the base stands in, because the place is worked out from the base's
// own Left and Top.
forms::TextBox* TopicWindow::AddExponent(forms::Control* base, const QString& name, const QString& text,
                                         QWidget* container, int index) {
  const QRectF r = ExponentPlace(base);
  return Small(AddBox(name, text, r.left(), r.top(), r.width(), r.height(), container, index),
               look.font.size * kSmallFont);
}

forms::TextBox* TopicWindow::AddIndex(forms::Control* base, const QString& name, const QString& text,
                                      QWidget* container, int index) {
  const QRectF r = IndexPlace(base);
  return Small(AddBox(name, text, r.left(), r.top(), r.width(), r.height(), container, index),
               look.font.size * kSmallFont);
}

void TopicWindow::SetTextBoxesRightToLeft() {
  for (auto* box : findChildren<forms::TextBox*>()) box->setRightToLeft(true);
}

void TopicWindow::HandOverNow() { HandOver(this, board); }

// A failure counts as handled, whatever the handler would have returned. The window's own events
// come with a null source, which is no button, so they fail without a notice.
bool TopicWindow::DeliverEvent(forms::Control* source, QEvent* e, const std::function<bool()>& deliver) {
  bool handled = true;
  std::vector<BoxRef> written;
  // The first event of a control creates an empty entry. The reference stays valid while `deliver`
  // runs, even if nested events add entries for other controls, because a std::map does not move
  // its elements.
  auto& last = lastWrites_[source];
  if (RunEmptyingWrites([&] { handled = deliver(); }, &written, last)) {
    // Most events of a control (its press, its paint) write nothing; the one that ran its
    // handler did.
    if (!written.empty()) last = std::move(written);
    return handled;
  }
  // A button's handler is a Solve or a Random the teacher waits on; the others fail quietly.
  if (dynamic_cast<forms::CommandButton*>(source)) NoticeBox(OverflowNotice());
  return true;
}

}  // namespace topics

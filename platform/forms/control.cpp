/*
 * Gives the controls their common behaviour: position and size in the container's units, stacking
 * in two layers, and the calling of event handlers. Lightweight controls stay below all windowed
 * siblings, which Restack and ZOrder keep true. A mouse event goes from BeforeEvent through
 * HandleMouse to MouseTranslator, which picks the handlers to run. Keys go to the form's RouteKey,
 * and AfterEvent accepts handled input so that Qt does not pass it on to the container.
 */
#include "platform/forms/control.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/forms/controls.h"
#include "platform/forms/surface.h"
#include "platform/forms/window.h"

namespace forms {

// --- MouseTranslator

void MouseTranslator::Handle(QMouseEvent* e, QWidget* w, const std::function<QPointF(QPointF)>& toUnits,
                             const Routes& routes, bool clickOnRelease) {
  const QPointF u = toUnits(e->position());
  const float x = static_cast<float>(u.x());
  const float y = static_cast<float>(u.y());
  const int shift = ShiftOf(e->modifiers());
  const bool left = e->button() == Qt::LeftButton;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (left) pressed_ = true;
      if (routes.down) routes.down(ButtonOf(e->button()), shift, x, y);
      break;
    // The second press of a left double click runs DblClick in place of MouseDown. With clicks on
    // release, the whole order is down, up, click, dblClick, up. Other buttons get an ordinary
    // MouseDown.
    case QEvent::MouseButtonDblClick:
      if (left) {
        pressed_ = false;  // the release that follows is no click
        if (routes.dblClick) routes.dblClick();
      } else if (routes.down) {
        routes.down(ButtonOf(e->button()), shift, x, y);
      }
      break;
    case QEvent::MouseMove:
      // A move has no button of its own, so the buttons held down are reported instead.
      if (routes.move) routes.move(HeldButtons(e->buttons()), shift, x, y);
      break;
    case QEvent::MouseButtonRelease: {
      // The click is decided, and pressed_ cleared, before MouseUp runs, so a handler that moves
      // or resizes the control cannot change the outcome. A release outside the receiver is no
      // click.
      const bool click = left && pressed_ && clickOnRelease && w->rect().contains(e->position().toPoint());
      if (left) pressed_ = false;
      if (routes.up) routes.up(ButtonOf(e->button()), shift, x, y);
      if (click && routes.click) routes.click();
      break;
    }
    default: break;
  }
}

// --- container units

namespace {

// Null for a container that is not a Surface; the conversions below then count in twips from its
// corner.
const Surface* ScaleOf(const QWidget* container) { return dynamic_cast<const Surface*>(container); }

double ToPxX(const QWidget* c, double x) {
  if (auto* s = ScaleOf(c)) return s->ToPixelX(x);
  return x / kTwipsPerPixel;
}
double ToPxY(const QWidget* c, double y) {
  if (auto* s = ScaleOf(c)) return s->ToPixelY(y);
  return y / kTwipsPerPixel;
}
double FromPxX(const QWidget* c, double px) {
  if (auto* s = ScaleOf(c)) return s->FromPixelX(px);
  return px * kTwipsPerPixel;
}
double FromPxY(const QWidget* c, double py) {
  if (auto* s = ScaleOf(c)) return s->FromPixelY(py);
  return py * kTwipsPerPixel;
}
// A size is the distance between two converted points, so the origin of the scale drops out and an
// axis that runs backwards still gives a positive size. If 0 lies at pixel 200 and 10 at pixel
// 180, a height of 10 is 20 pixels.
double ToPxW(const QWidget* c, double w) { return std::fabs(ToPxX(c, w) - ToPxX(c, 0)); }
double ToPxH(const QWidget* c, double h) { return std::fabs(ToPxY(c, h) - ToPxY(c, 0)); }
double FromPxW(const QWidget* c, double w) { return std::fabs(FromPxX(c, w) - FromPxX(c, 0)); }
double FromPxH(const QWidget* c, double h) { return std::fabs(FromPxY(c, h) - FromPxY(c, 0)); }

// A bordered picture box's scale starts inside its border.
int ClientOffset(const QWidget* c) {
  auto* p = dynamic_cast<const PictureBox*>(c);
  return p ? p->BorderPixels() : 0;
}

int Whole(double px) { return platform::PixelRound(px); }

// A plain widget that is no Control counts as windowed. Top-level windows are left out, as they do
// not stack among the container's children.
bool IsWindowedSibling(QObject* o) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->isWindow()) return false;
  auto* c = dynamic_cast<Control*>(w);
  return !c || !c->IsLightweight();
}

}  // namespace

// --- Control

Control::Control(QWidget* self, Layer layer) : self_(self), lightweight_(layer != Layer::Windowed) {
  // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss the
  // rest.
  self_->setMouseTracking(true);
  if (layer == Layer::MouseTransparent) self_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt leaves a child hidden when it is added to a container already on screen, so it is shown
  // here.
  if (QWidget* p = self_->parentWidget(); p && p->isVisible()) self_->setVisible(true);
  Restack();
}

Control::~Control() { *alive_ = false; }

void Control::SetName(const QString& name, int index) {
  name_ = name;
  index_ = index;
  // A negative index means a single control. Name "Text" with index 2 gives the object name
  // "Text(2)".
  self_->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
}

Form* Control::Parent() const { return dynamic_cast<Form*>(self_->window()); }

double Control::Left() const {
  // The reverse of setLeft: the border is taken off in pixels before the conversion. Since
  // positions are kept as whole pixels, the value read can differ a little from the one set.
  return FromPxX(self_->parentWidget(), self_->x() - ClientOffset(self_->parentWidget()));
}
double Control::Top() const {
  return FromPxY(self_->parentWidget(), self_->y() - ClientOffset(self_->parentWidget()));
}
double Control::Width() const { return FromPxW(self_->parentWidget(), self_->width()); }
double Control::Height() const { return FromPxH(self_->parentWidget(), self_->height()); }

void Control::setLeft(double v) {
  self_->move(Whole(ToPxX(self_->parentWidget(), v)) + ClientOffset(self_->parentWidget()), self_->y());
  GeometryChanged();
}

void Control::setTop(double v) {
  self_->move(self_->x(), Whole(ToPxY(self_->parentWidget(), v)) + ClientOffset(self_->parentWidget()));
  GeometryChanged();
}

void Control::setWidth(double v) {
  if (v < 0) throw platform::StepFailure("negative width");
  self_->resize(Whole(ToPxW(self_->parentWidget(), v)), self_->height());
  GeometryChanged();
}

void Control::setHeight(double v) {
  if (v < 0) throw platform::StepFailure("negative height");
  self_->resize(self_->width(), Whole(ToPxH(self_->parentWidget(), v)));
  GeometryChanged();
}

void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height) {
  const QWidget* c = self_->parentWidget();
  // Both sizes are checked before anything moves, so a refused call leaves the control as it was.
  if ((width && *width < 0) || (height && *height < 0)) throw platform::StepFailure("negative size");
  const int x = Whole(ToPxX(c, left)) + ClientOffset(c);
  // A value left out keeps its present pixels instead of going through the units and back, which
  // could shift it by rounding.
  const int y = top ? Whole(ToPxY(c, *top)) + ClientOffset(c) : self_->y();
  const int w = width ? Whole(ToPxW(c, *width)) : self_->width();
  const int h = height ? Whole(ToPxH(c, *height)) : self_->height();
  // One setGeometry applies all four values together, so there is no state in between with the new
  // place and the old size.
  self_->setGeometry(x, y, w, h);
  GeometryChanged();
}

bool Control::Visible() const {
  // Tells the control's own setting, not whether it is on screen: a control on a form not yet
  // shown is visible here. Qt also marks widgets that were never shown as hidden, so only a hiding
  // asked for explicitly counts.
  return !(self_->testAttribute(Qt::WA_WState_Hidden) && self_->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// Looks at the control's own switch alone; a disabled container does not make this false, though
// isEnabled() would then be false.
bool Control::Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }

void Control::setVisible(bool on) { self_->setVisible(on); }
void Control::setEnabled(bool on) { self_->setEnabled(on); }

QString Control::ToolTipText() const { return self_->toolTip(); }
void Control::setToolTipText(const QString& text) { self_->setToolTip(text); }

void Control::Restack() {
  QWidget* p = self_->parentWidget();
  if (!p) return;
  if (!lightweight_) {
    self_->raise();
    return;
  }
  // Qt lists children from back to front, so the first windowed sibling found is the lowest. Going
  // just under it puts this control above the other lightweight ones: from label A, label B,
  // button C, restacking A gives B, A, C.
  for (QObject* o : p->children()) {
    if (o != self_ && IsWindowedSibling(o)) {
      self_->stackUnder(static_cast<QWidget*>(o));
      return;
    }
  }
  self_->raise();
}

void Control::ZOrder(int position) {
  if (position == 0) {
    Restack();
    return;
  }
  // The lightweight layer is the lowest one, so its back is the back of the whole container.
  if (lightweight_) {
    self_->lower();
    return;
  }
  // The back of the windowed layer is just above the topmost lightweight control.
  if (QWidget* p = self_->parentWidget()) {
    for (QObject* o : p->children()) {
      if (o != self_ && IsWindowedSibling(o)) {
        self_->stackUnder(static_cast<QWidget*>(o));
        return;
      }
    }
  }
}

void Control::SetFocus() { self_->setFocus(Qt::OtherFocusReason); }

QPointF Control::ToOwnUnits(QPointF px) const { return px * kTwipsPerPixel; }

void Control::HandleMouse(QMouseEvent* e, QWidget* receiver) {
  MouseTranslator::Routes r{MouseDown, MouseMove, MouseUp, Click, DblClick};
  // The receiver may be a widget inside the control, so its positions are shifted to the control's
  // corner before they become units.
  const QPoint offset = receiver->mapTo(self_, QPoint(0, 0));
  mouse_.Handle(
      e, receiver, [this, offset](QPointF p) { return ToOwnUnits(p + QPointF(offset)); }, r, clickOnRelease_);
}

bool Control::BeforeEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // A disabled control leaves its mouse to the container, as Qt passes it on.
      if (!self_->isEnabled()) return false;
      HandleMouse(static_cast<QMouseEvent*>(e), self_);
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // The form gets the key first and its answer is returned; a control outside any form leaves
      // the key to Qt.
      if (Form* f = Parent()) return f->RouteKey(this, static_cast<QKeyEvent*>(e));
      return false;
    case QEvent::ContextMenu:
      // The Menu key is a key for KeyDown; no edit menu may take the keys that follow.
      if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        e->accept();
        return true;
      }
      return false;
    case QEvent::FocusIn:
      if (GotFocus) GotFocus();
      return false;
    case QEvent::FocusOut:
      if (LostFocus) LostFocus();
      return false;
    default:
      return false;
  }
}

bool Control::Deliver(QEvent* e, const std::function<bool()>& deliver) {
  // Events that run no handler (painting, layout, the many internal ones) go straight on.
  switch (e->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
      return deliver();
    default: break;
  }
  // The form receives the delivery as a callback and decides when it runs; without a form the
  // event is delivered at once.
  if (Form* f = Parent()) return f->DeliverEvent(this, e, deliver);
  return deliver();
}

void Control::AfterEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // Qt offers an ignored mouse event to the parent widget, so without this the container would
      // see the same press as well. A disabled control is left out so that its container does get
      // it.
      if (self_->isEnabled()) e->accept();
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Accepted even if the widget had no use for the key, or Qt would send it on to the parent.
      e->accept();
      break;
    default: break;
  }
}

}  // namespace forms

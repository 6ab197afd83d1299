#pragma once

// The base of every control on a window.
//
// A control is a Qt widget (so tests find it by objectName and drive it with QTest) that
// also carries the established properties and events. Its placement is in the units of
// its container: the scale of a form or picture box, twips inside a frame. Events are
// std::function members that the window binds in its constructor; an unbound event does
// nothing. Mouse events give Button 1/2/4, Shift 1/2/4 and X, Y in the control's own
// units (twips for plain controls, its scale for a picture box); Qt's implicit grab keeps
// the moves and the release with the control that took the press.
//
// Lightweight controls (Label, Image, Shape, Line) lie above the container's persistent
// image and below its windowed controls, each layer in creation order; Shape and Line let
// the mouse through to what lies below them.

#include <QPointer>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/cursors.h"

class QEvent;
class QMouseEvent;
class QWidget;

namespace forms {

class Form;

// Press, move, release, click and double-click as handlers receive them. Shared by forms,
// controls and picture boxes so all of them follow the same order: MouseDown, MouseUp,
// Click (a left press and release on the same receiver), and for a double-click DblClick
// in place of the second MouseDown, then MouseUp.
class MouseTranslator {
 public:
  struct Routes {
    std::function<void(int Button, int Shift, float X, float Y)> down, move, up;
    std::function<void()> click, dblClick;
  };
  // Handles a mouse event of the receiver w; toUnits maps its pixel position to the units
  // handed to handlers. Click is left to the caller when clickOnRelease is false.
  void Handle(QMouseEvent* e, QWidget* w, const std::function<QPointF(QPointF)>& toUnits,
              const Routes& routes, bool clickOnRelease);

 private:
  bool pressed_ = false;
};

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QWidget* widget() const { return self_; }

  // The established name; array members carry their index as well ("lblColor(3)").
  QString Name() const { return name_; }
  int Index() const { return index_; }  // -1 outside arrays
  void SetName(const QString& name, int index = -1);

  // The window the control lies on.
  Form* Parent() const;

  // Placement in the container's units.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void Move(double left, std::optional<double> top = std::nullopt,
            std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt);

  // The control's own flags (a control in a hidden container still reads Visible).
  bool Visible() const;
  bool Enabled() const;
  // For code that holds controls as Control*; on a concrete control Qt's own are the same.
  void setVisible(bool on);
  void setEnabled(bool on);

  QString ToolTipText() const;
  void setToolTipText(const QString& text);

  int MousePointer() const { return pointer_.kind(); }
  void setMousePointer(int kind) { pointer_.setKind(kind, self_); }
  void setMouseIcon(const QCursor& icon) { pointer_.setIcon(icon, self_); }
  // A missing or unreadable cursor file leaves the pointer as it was.
  bool setMouseIcon(const QString& cursorFile) { return pointer_.setIconFile(cursorFile, self_); }

  // 0 brings the control to the front of its layer, 1 sends it to the back.
  void ZOrder(int position = 0);
  void SetFocus();
  bool IsLightweight() const { return lightweight_; }

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
  std::function<void(int Button, int Shift, float X, float Y)> MouseMove;
  std::function<void(int Button, int Shift, float X, float Y)> MouseUp;
  std::function<void(int& KeyCode, int& Shift)> KeyDown;
  std::function<void(int& KeyCode, int& Shift)> KeyUp;
  std::function<void(int& KeyAscii)> KeyPress;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

 protected:
  enum class Layer { Windowed, Lightweight, MouseTransparent };
  Control(QWidget* self, Layer layer);

  // Called by the widget before Qt handles e; true when the event is finished.
  bool BeforeEvent(QEvent* e);
  // Called after Qt handled e: keys and mouse events stay with the control.
  void AfterEvent(QEvent* e);
  // Runs the whole delivery of e through the window's DeliverEvent.
  bool Deliver(QEvent* e, const std::function<bool()>& deliver);
  // Maps a pixel position inside the control to the units handed to mouse handlers.
  virtual QPointF ToOwnUnits(QPointF px) const;
  // Controls whose Click comes from their own action (buttons, lists) turn this off.
  void setClickOnRelease(bool on) { clickOnRelease_ = on; }
  void FireClick() {
    if (Click) Click();
  }
  // The translated mouse event for a receiver other than the control itself (the
  // viewport of a list).
  void HandleMouse(QMouseEvent* e, QWidget* receiver);
  // Keeps the control in its layer after a change of parent or creation.
  void Restack();
  // Runs after Left, Top, Width, Height or Move changed the geometry.
  virtual void GeometryChanged() {}

  // Holders check it after running a handler that might have destroyed the control.
  std::shared_ptr<bool> alive() const { return alive_; }

 private:
  QWidget* self_;
  QString name_;
  int index_ = -1;
  bool lightweight_;
  bool clickOnRelease_ = true;
  Pointer pointer_;
  MouseTranslator mouse_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Joins a Qt widget class with Control. A concrete control derives from
// ControlWidget<QLabel>, ControlWidget<QLineEdit>, ... and adds its own properties.
template <class QtWidget>
class ControlWidget : public QtWidget, public Control {
 public:
  explicit ControlWidget(QWidget* parent, Layer layer = Layer::Windowed)
      : QtWidget(parent), Control(this, layer) {}

  using QtWidget::setEnabled;
  using QtWidget::setVisible;

 protected:
  bool event(QEvent* e) override {
    return Control::Deliver(e, [this, e] {
      auto alive = Control::alive();
      if (Control::BeforeEvent(e)) return true;
      if (!*alive) return true;
      const bool r = QtWidget::event(e);
      if (*alive) Control::AfterEvent(e);
      return r;
    });
  }
};

}  // namespace forms

#pragma once

// The base of every window.
//
// One class per window derives from Form, creates its controls in its constructor (the
// stored layout: names, places in twips, looks) and binds their events there; its own
// events are the virtual Form_* members it overrides. The persistent image is the Surface
// the window inherits: drawing goes there and a repaint only shows it.
//
// Life of a window: constructed (the layout exists, Form_Load has not run), loaded
// (Load() ran Form_Load once), shown or hidden, unloaded (Unload() discards it; the next
// use makes a fresh one from the layout). Other code reaches a window through a
// WindowSlot, which makes and loads it on first use, so reading any member of an unloaded
// window runs its load first.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/cursors.h"
#include "platform/forms/surface.h"

class QKeyEvent;

namespace forms {

class Control;

// BorderStyle values.
inline constexpr int kBorderNone = 0;
inline constexpr int kBorderFixedSingle = 1;
inline constexpr int kBorderSizable = 2;
inline constexpr int kBorderFixedDialog = 3;
inline constexpr int kBorderFixedToolWindow = 4;
inline constexpr int kBorderSizableToolWindow = 5;

// WindowState values.
inline constexpr int kWindowNormal = 0;
inline constexpr int kWindowMinimized = 1;
inline constexpr int kWindowMaximized = 2;

class Form : public QWidget, public Surface {
  Q_OBJECT

 public:
  // name is the window's established name, its objectName.
  explicit Form(const QString& name);
  ~Form() override;

  using Surface::font;
  using Surface::setFont;

  // --- life
  // Runs Form_Load the first time; later calls do nothing.
  void Load();
  bool IsLoaded() const { return loaded_; }
  // True once Unload() discarded the window; a slot then makes a new one.
  bool IsUnloaded() const { return unloaded_; }
  // Loads if needed and shows the window without blocking.
  void Show();
  // Hides the window; everything it holds stays.
  void Hide();
  // Runs Form_Unload (which may cancel), hides the window and discards it.
  void Unload();

  bool Visible() const { return isVisible(); }
  // The native window; reading it loads the window like any other member.
  WId hWnd() { return winId(); }
  // Every control of the window, each container before the controls it holds.
  std::vector<Control*> Controls() const;

  // --- look and kind (set them before the first Show)
  QString Caption() const;
  void setCaption(const QString& caption);
  void setIcon(const Picture& icon);
  bool KeyPreview() const { return keyPreview_; }
  void setKeyPreview(bool on) { keyPreview_ = on; }
  int BorderStyle() const { return borderStyle_; }
  // A fixed border (single, dialog, tool window) also fixes the size: the user cannot
  // resize or maximise the window, only the program's own placement changes it.
  void setBorderStyle(int style);
  // The minimise box of a fixed single border (the other fixed borders never have one).
  bool MinButton() const { return minButton_; }
  void setMinButton(bool on);
  // False: no close box or system menu on the title bar.
  bool ControlBox() const { return controlBox_; }
  void setControlBox(bool on);
  // 0 normal, 1 minimised, 2 maximised. Hides QWidget's function of the same name.
  int WindowState() const;
  void setWindowState(int state);
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool on);
  bool TopMost() const { return topMost_; }
  void setTopMost(bool on);
  bool ShowWithoutActivation() const { return noActivate_; }
  void setShowWithoutActivation(bool on);

  // --- placement on the screen, always in twips, outer size
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void Move(double left, std::optional<double> top = std::nullopt,
            std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt);
  // The client area's size in twips as stored with a layout (sets the pixel size).
  void SetClientSize(double widthTwips, double heightTwips);

  // --- pointer
  int MousePointer() const { return pointer_.kind(); }
  void setMousePointer(int kind) { pointer_.setKind(kind, this); }
  void setMouseIcon(const QCursor& icon) { pointer_.setIcon(icon, this); }
  // A missing or unreadable cursor file leaves the pointer as it was.
  bool setMouseIcon(const QString& cursorFile) { return pointer_.setIconFile(cursorFile, this); }

  // Outside code that handles the window's keys after Form_KeyDown / Form_KeyPress (the
  // program installs the board's key commands this way).
  std::function<void(int& KeyCode, int& Shift)> KeyDownHook;
  std::function<void(int& KeyAscii)> KeyPressHook;

  // Routes a key event bound for target (a control of this window, or nullptr for the
  // window itself) through KeyPreview, KeyDown and KeyPress. Returns true when the key
  // must not reach the target's own processing (KeyAscii set to 0, Tab under KeyPreview).
  bool RouteKey(Control* target, QKeyEvent* e);

  // Every event of the window (source null) or of one of its controls passes through
  // here on its way to the handlers; deliver runs them. A window that guards its handlers
  // overrides it.
  virtual bool DeliverEvent(Control* source, QEvent* e, const std::function<bool()>& deliver) {
    return deliver();
  }

 protected:
  // --- the window's events
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_Unload(int& Cancel) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int Button, int Shift, float X, float Y) {}
  virtual void Form_MouseMove(int Button, int Shift, float X, float Y) {}
  virtual void Form_MouseUp(int Button, int Shift, float X, float Y) {}
  virtual void Form_KeyDown(int& KeyCode, int& Shift) {}
  virtual void Form_KeyUp(int& KeyCode, int& Shift) {}
  virtual void Form_KeyPress(int& KeyAscii) {}

  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool FormEvent(QEvent* e);
  void ApplyFlags();
  bool FixedBorder() const;
  void ResizeClient(int width, int height);
  void SyncImage();
  void BecameActive();
  QSize FrameExtra() const;

  bool loaded_ = false;
  bool unloaded_ = false;
  bool keyPreview_ = false;
  bool replaying_ = false;
  int borderStyle_ = kBorderSizable;
  bool minButton_ = true;
  bool controlBox_ = true;
  QString caption_;
  static QString SystemTitle(const QString& caption);
  int windowState_ = kWindowNormal;
  bool showInTaskbar_ = true;
  bool topMost_ = false;
  bool noActivate_ = false;
  Pointer pointer_;
  MouseTranslator mouse_;
};

// Holds one window: makes it on first use, loads it, and forgets it once it is unloaded,
// so the next use starts again from the layout. Always reach a window through its slot.
template <class T>
class WindowSlot {
 public:
  WindowSlot() = default;
  WindowSlot(const WindowSlot&) = delete;
  WindowSlot& operator=(const WindowSlot&) = delete;
  ~WindowSlot() {
    // Top-level windows can only be deleted while the application lives.
    if (window_ && QCoreApplication::instance()) delete window_.data();
  }

  // The loaded window, made and loaded now if need be.
  T* get() {
    if (!window_ || window_->IsUnloaded()) window_ = new T();
    window_->Load();
    return window_.data();
  }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }

  // True while a window exists that was loaded and not unloaded; makes nothing.
  bool IsLoaded() const { return window_ && window_->IsLoaded() && !window_->IsUnloaded(); }
  // The window if one exists, without making or loading it.
  T* peek() const { return window_ && !window_->IsUnloaded() ? window_.data() : nullptr; }

 private:
  QPointer<T> window_;
};

}  // namespace forms

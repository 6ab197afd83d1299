#include "platform/forms/window.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QWindow>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/basic.h"
#include "platform/forms/control.h"
#include "platform/forms/input.h"
#include "platform/forms/twips.h"

namespace forms {

namespace {

// The window that was active last, so Activate runs only when another of our windows
// takes over, not when the user comes back from another program.
QPointer<Form> g_lastActive;

int Whole(double px) { return platform::PixelRound(px); }

}  // namespace

Form::Form(const QString& name) : QWidget(nullptr), Surface(this) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setWindowTitle(SystemTitle(caption_));
  ApplyFlags();
  SyncImage();
}

Form::~Form() {
  if (g_lastActive == this) g_lastActive = nullptr;
}

// --- life

void Form::Load() {
  if (loaded_ || unloaded_) return;
  loaded_ = true;
  Form_Load();
}

void Form::Show() {
  Load();
  if (unloaded_) return;
  if (windowState_ == kWindowMaximized) {
    showMaximized();
  } else if (windowState_ == kWindowMinimized) {
    showMinimized();
  } else {
    show();
  }
  if (!noActivate_) {
    raise();
    activateWindow();
  }
}

void Form::Hide() { hide(); }

void Form::Unload() {
  if (unloaded_) return;
  int cancel = 0;
  if (loaded_) Form_Unload(cancel);
  if (cancel) return;
  unloaded_ = true;
  hide();
  deleteLater();
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> out;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (auto* c = dynamic_cast<Control*>(w)) out.push_back(c);
  }
  return out;
}

// --- look and kind

// The toolkit names a window without a title after the program file ("sabbura"); a window
// without a caption is given a blank title instead, so no window carries that name.
QString Form::SystemTitle(const QString& caption) { return caption.isEmpty() ? QStringLiteral(" ") : caption; }

QString Form::Caption() const { return caption_; }
void Form::setCaption(const QString& caption) {
  const bool hadTitle = !caption_.isEmpty();
  caption_ = caption;
  setWindowTitle(SystemTitle(caption));
  // A fixed frame without a control box has a title bar only while it has a caption.
  if (hadTitle == caption.isEmpty() && FixedBorder() && !controlBox_) ApplyFlags();
}

void Form::setIcon(const Picture& icon) {
  setWindowIcon(icon.isEmpty() ? QIcon() : QIcon(QPixmap::fromImage(icon.image())));
}

void Form::setBorderStyle(int style) {
  borderStyle_ = style;
  ApplyFlags();
}

void Form::setMinButton(bool on) {
  minButton_ = on;
  ApplyFlags();
}

void Form::setControlBox(bool on) {
  controlBox_ = on;
  ApplyFlags();
}

bool Form::FixedBorder() const {
  return borderStyle_ == kBorderFixedSingle || borderStyle_ == kBorderFixedDialog ||
         borderStyle_ == kBorderFixedToolWindow;
}

int Form::WindowState() const {
  const Qt::WindowStates s = windowState();
  if (isVisible()) {
    if (s & Qt::WindowMinimized) return kWindowMinimized;
    if (s & Qt::WindowMaximized) return kWindowMaximized;
    return kWindowNormal;
  }
  return windowState_;
}

void Form::setWindowState(int state) {
  windowState_ = state;
  if (!isVisible()) return;
  QWidget::setWindowState(state == kWindowMaximized   ? Qt::WindowMaximized
                          : state == kWindowMinimized ? Qt::WindowMinimized
                                                      : Qt::WindowNoState);
}

void Form::setShowInTaskbar(bool on) {
  showInTaskbar_ = on;
  ApplyFlags();
}

void Form::setTopMost(bool on) {
  topMost_ = on;
  ApplyFlags();
}

void Form::setShowWithoutActivation(bool on) {
  noActivate_ = on;
  setAttribute(Qt::WA_ShowWithoutActivating, on);
}

void Form::ApplyFlags() {
  const bool wasVisible = isVisible();
  const bool tool = !showInTaskbar_ || borderStyle_ == kBorderFixedToolWindow ||
                    borderStyle_ == kBorderSizableToolWindow;
  Qt::WindowFlags f = tool ? Qt::Tool : Qt::Window;
  switch (borderStyle_) {
    case kBorderNone: f |= Qt::FramelessWindowHint; break;
    case kBorderFixedSingle:
    case kBorderFixedDialog:
    case kBorderFixedToolWindow:
      f |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
      // Without a caption and a control box the frame has no title bar: no title (the
      // system would show the program file's name) and no boxes.
      if (controlBox_ || !caption_.isEmpty()) f |= Qt::WindowTitleHint;
      if (controlBox_) f |= Qt::WindowCloseButtonHint;
      if (borderStyle_ == kBorderFixedSingle && minButton_) f |= Qt::WindowMinimizeButtonHint;
      break;
    default:
      f |= Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
      if (controlBox_) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      else f |= Qt::CustomizeWindowHint;
  }
  if (topMost_) f |= Qt::WindowStaysOnTopHint;
  setWindowFlags(f);
  // Window managers offer resizing and maximising by the size hints, whatever the flags say.
  ResizeClient(width(), height());
  if (wasVisible) QWidget::show();  // changing the flags hides a window
}

// --- placement

QSize Form::FrameExtra() const {
  const QRect fg = frameGeometry();
  const QRect g = geometry();
  return {fg.width() - g.width(), fg.height() - g.height()};
}

double Form::Left() const { return PixelsToTwips(frameGeometry().x()); }
double Form::Top() const { return PixelsToTwips(frameGeometry().y()); }
double Form::Width() const { return PixelsToTwips(frameGeometry().width()); }
double Form::Height() const { return PixelsToTwips(frameGeometry().height()); }

void Form::setLeft(double twips) { move(Whole(twips / kTwipsPerPixel), frameGeometry().y()); }
void Form::setTop(double twips) { move(frameGeometry().x(), Whole(twips / kTwipsPerPixel)); }

void Form::setWidth(double twips) {
  if (twips < 0) throw platform::StepFailure("negative width");
  ResizeClient(std::max(0, Whole(twips / kTwipsPerPixel) - FrameExtra().width()), height());
}

void Form::setHeight(double twips) {
  if (twips < 0) throw platform::StepFailure("negative height");
  ResizeClient(width(), std::max(0, Whole(twips / kTwipsPerPixel) - FrameExtra().height()));
}

void Form::Move(double left, std::optional<double> top, std::optional<double> width,
                std::optional<double> height) {
  move(Whole(left / kTwipsPerPixel), top ? Whole(*top / kTwipsPerPixel) : frameGeometry().y());
  if (width) setWidth(*width);
  if (height) setHeight(*height);
}

void Form::SetClientSize(double widthTwips, double heightTwips) {
  ResizeClient(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

// A fixed window's minimum and maximum follow each size the program gives it.
void Form::ResizeClient(int width, int height) {
  if (minimumSize() == maximumSize()) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  resize(width, height);
  if (FixedBorder()) setFixedSize(size());
  SyncImage();
}

// A hidden window gets its resize event only when shown; the image follows at once, so a
// load can draw at the stored size.
void Form::SyncImage() { SetPixelSize(width(), height()); }

// --- events

bool Form::RouteKey(Control* target, QKeyEvent* e) {
  if (replaying_) return false;
  const bool press = e->type() == QEvent::KeyPress;
  if (!press && e->isAutoRepeat()) return false;  // a held key is released once, at the end
  const bool preview = keyPreview_ || !target;
  QPointer<Form> self(this);
  QPointer<QWidget> receiver(target ? target->widget() : this);

  int code = KeyCodeOf(*e);
  int shift = KeyShiftOf(*e);
  if (code != 0) {
    if (preview) {
      if (press) {
        Form_KeyDown(code, shift);
        if (self && code != 0 && KeyDownHook) KeyDownHook(code, shift);
      } else {
        Form_KeyUp(code, shift);
      }
    }
    if (!self || !receiver) return true;
    if (target && code != 0) {
      auto& handler = press ? target->KeyDown : target->KeyUp;
      if (handler) handler(code, shift);
      if (!self || !receiver) return true;
    }
  }
  if (!press) return false;

  // A key that makes two characters presses each in turn, as two typed keys would.
  const std::vector<int> originals = KeyAsciisOf(*e);
  if (!originals.empty()) {
    QString typed;
    bool changed = originals.size() > 1;
    for (const int original : originals) {
      int ascii = original;
      if (preview) {
        Form_KeyPress(ascii);
        if (self && ascii != 0 && KeyPressHook) KeyPressHook(ascii);
        if (!self || !receiver) return true;
      }
      if (target && ascii != 0 && target->KeyPress) {
        target->KeyPress(ascii);
        if (!self || !receiver) return true;
      }
      changed = changed || ascii != original;
      typed += TextOfKeyAscii(ascii);
    }
    if (typed.isEmpty()) return true;
    if (changed) {
      QKeyEvent retyped(e->type(), e->key(), e->modifiers(), typed, e->isAutoRepeat());
      replaying_ = true;
      QCoreApplication::sendEvent(receiver, &retyped);
      if (self) replaying_ = false;
      return true;
    }
  }
  // Tab is a key for the window, never a move of the focus.
  const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
  return tab && preview;
}

bool Form::event(QEvent* e) {
  return DeliverEvent(nullptr, e, [this, e] { return FormEvent(e); });
}

bool Form::FormEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (RouteKey(nullptr, static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      MouseTranslator::Routes r;
      r.down = [this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); };
      r.move = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
      r.up = [this](int b, int s, float x, float y) { Form_MouseUp(b, s, x, y); };
      r.click = [this] { Form_Click(); };
      r.dblClick = [this] { Form_DblClick(); };
      QPointer<Form> self(this);
      mouse_.Handle(
          static_cast<QMouseEvent*>(e), this,
          [this](QPointF p) { return QPointF(FromPixelX(p.x()), FromPixelY(p.y())); }, r, true);
      if (self) e->accept();
      return true;
    }
    default: break;
  }
  return QWidget::event(e);
}

void Form::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect r = e->rect();
  PaintImage(p, r.topLeft(), r);
}

void Form::resizeEvent(QResizeEvent* e) {
  SyncImage();
  QWidget::resizeEvent(e);
  if (loaded_ && !unloaded_) Form_Resize();
}

void Form::closeEvent(QCloseEvent* e) {
  Unload();
  if (unloaded_) e->accept();
  else e->ignore();
}

void Form::hideEvent(QHideEvent* e) {
  // A hidden window is no longer the active one: showing it again activates it anew.
  if (!e->spontaneous() && g_lastActive == this) {
    g_lastActive = nullptr;
    Form_Deactivate();
  }
  QWidget::hideEvent(e);
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Shown again while the system still counts it active: no activation change follows.
  if (isActiveWindow() || (windowHandle() && windowHandle()->isActive())) BecameActive();
}

void Form::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) BecameActive();
  QWidget::changeEvent(e);
}

void Form::BecameActive() {
  if (g_lastActive == this) return;
  QPointer<Form> previous = g_lastActive;
  g_lastActive = this;
  if (previous) previous->Form_Deactivate();
  Form_Activate();
}

}  // namespace forms

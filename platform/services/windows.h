#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

class QWidget;

namespace services {

inline constexpr int kTwipsPerPixel = 15;

// Placement and look of top-level windows beyond what a form sets itself.
class WindowPlacement {
 public:
  virtual ~WindowPlacement() = default;
  // The whole window's alpha, 0 to 255.
  virtual void SetOpacity(QWidget* window, int alpha) = 0;
  // The last alpha set, 255 when none was.
  virtual int Opacity(QWidget* window) const = 0;
  // Above every other window, shown without taking the focus; rectangle in pixels.
  virtual void ShowTopMost(QWidget* window, const QRect& pixels) = 0;
  // Moves and sizes the window; arguments in twips.
  virtual void MoveTwips(QWidget* window, double left, double top, double width, double height) = 0;
};

class QtWindowPlacement : public WindowPlacement {
 public:
  void SetOpacity(QWidget* window, int alpha) override;
  int Opacity(QWidget* window) const override;
  void ShowTopMost(QWidget* window, const QRect& pixels) override;
  void MoveTwips(QWidget* window, double left, double top, double width, double height) override;
};

// Records the calls and changes nothing on screen.
class FakeWindowPlacement : public WindowPlacement {
 public:
  struct Call {
    QString what;  // "SetOpacity", "ShowTopMost", "MoveTwips"
    QPointer<QWidget> window;
    int alpha = 0;
    QRectF rect;  // pixels for ShowTopMost, twips for MoveTwips
  };
  QVector<Call> calls;

  void SetOpacity(QWidget* window, int alpha) override;
  int Opacity(QWidget* window) const override;
  void ShowTopMost(QWidget* window, const QRect& pixels) override;
  void MoveTwips(QWidget* window, double left, double top, double width, double height) override;
};

WindowPlacement& windows();
// nullptr brings the real one back.
void SetWindows(WindowPlacement* w);

}  // namespace services

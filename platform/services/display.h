#pragma once

#include <QVector>

namespace services {

struct DisplayMode {
  int width = 0;   // pixels
  int height = 0;
  int bitsPerPixel = 0;
  bool operator==(const DisplayMode&) const = default;
};

// Display-mode switches are only recorded: the real mode is never changed, so a crash can
// never leave the screen at another resolution.
class DisplayModes {
 public:
  struct Request {
    bool restore = false;
    DisplayMode requested;  // for a change
    DisplayMode saved;      // the mode in force when the request came
  };
  virtual ~DisplayModes() = default;
  // The screen's mode as it stands.
  virtual DisplayMode Current() const = 0;
  virtual void Change(const DisplayMode& mode) { log_.push_back({false, mode, Current()}); }
  virtual void Restore() { log_.push_back({true, {}, Current()}); }
  const QVector<Request>& Requests() const { return log_; }

 private:
  QVector<Request> log_;
};

// Current is the primary screen's.
class QtDisplayModes : public DisplayModes {
 public:
  DisplayMode Current() const override;
};

// Current is whatever the test sets.
class FakeDisplayModes : public DisplayModes {
 public:
  DisplayMode mode{1280, 1024, 32};
  DisplayMode Current() const override { return mode; }
};

DisplayModes& display();
// nullptr brings the real one back.
void SetDisplay(DisplayModes* d);

}  // namespace services

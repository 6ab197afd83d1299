#pragma once

#include <QCursor>
#include <QString>
#include <optional>

class QWidget;

namespace forms {

// Pointer kinds of MousePointer.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerArrow = 1;
inline constexpr int kPointerCross = 2;
inline constexpr int kPointerIBeam = 3;
inline constexpr int kPointerSizeNWSE = 8;
inline constexpr int kPointerCustom = 99;

// The pointer of a window or control: a kind and, for the custom kind, its icon.
class Pointer {
 public:
  int kind() const { return kind_; }
  void setKind(int kind, QWidget* w);
  void setIcon(const QCursor& icon, QWidget* w);
  // Reads the icon from a file; a missing or unreadable file leaves the pointer as it was.
  bool setIconFile(const QString& path, QWidget* w);
  bool hasIcon() const { return icon_.has_value(); }

 private:
  void Apply(QWidget* w);
  int kind_ = kPointerDefault;
  // The widget the pointer was last shown on; until then nothing counts as shown.
  QWidget* applied_ = nullptr;
  std::optional<QCursor> icon_;
};

}  // namespace forms

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace services {

// Layout numbers as the windows compare them.
inline constexpr int kLayoutUsEnglish = 67699721;  // &H04090409
inline constexpr int kLayoutArabic = 67175425;     // &H04010401

// The keyboard layout the user types with, as a number, and moves through the user's list.
class KeyboardLayouts {
 public:
  virtual ~KeyboardLayouts() = default;
  virtual int Current() = 0;
  virtual void Next() = 0;
  virtual void Previous() = 0;
};

// The number of a layout by its short name ("us", "ara", "fr"...): stable from run to run.
int LayoutNumber(const QString& shortName);

// Kept in the process: US English and Arabic, starting on US English.
class InProcessLayouts : public KeyboardLayouts {
 public:
  QVector<int> list{kLayoutUsEnglish, kLayoutArabic};
  int index = 0;

  int Current() override { return list[index]; }
  void Next() override { index = (index + 1) % list.size(); }
  void Previous() override { index = (index + list.size() - 1) % list.size(); }
};

// The desktop's XKB groups: the layouts the user configured, switched for the whole desktop.
class XkbLayouts : public KeyboardLayouts {
 public:
  // Nothing when there is no X display or it holds fewer than two groups.
  static std::unique_ptr<XkbLayouts> Open();
  ~XkbLayouts() override;
  QStringList Names() const { return names_; }
  int Current() override;
  void Next() override;
  void Previous() override;

 private:
  XkbLayouts() = default;
  int Group();
  void Lock(int group);
  void* display_ = nullptr;
  QStringList names_;
};

// The XKB groups on X11 with two layouts or more, else the in-process pair.
std::unique_ptr<KeyboardLayouts> MakeSystemLayouts();

// Records the calls; a test scripts the list and where it stands.
class FakeKeyboardLayouts : public InProcessLayouts {
 public:
  QStringList calls;  // "Current", "Next", "Previous"

  int Current() override {
    calls << "Current";
    return InProcessLayouts::Current();
  }
  void Next() override {
    calls << "Next";
    InProcessLayouts::Next();
  }
  void Previous() override {
    calls << "Previous";
    InProcessLayouts::Previous();
  }
};

KeyboardLayouts& layouts();
// nullptr brings the system's layouts back.
void SetLayouts(KeyboardLayouts* l);

}  // namespace services

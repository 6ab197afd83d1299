#pragma once

// A triangle solver, loaded and shown, with its notices and its hand-overs faked, and the
// textbook checks its results are held to.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/services/msgbox.h"
#include "platform/settings.h"
#include "tests/topics/fake_board.h"

template <class Window>
struct SolverOnFakes {
  services::FakeMessageBoxes notices;
  FakeBoard board;
  Window w;
  int handOversBefore = 0;

  SolverOnFakes() {
    services::SetMsgBox(&notices);
    w.board = &board;
    w.Load();
    w.show();
  }
  ~SolverOnFakes() { services::SetMsgBox(nullptr); }

  // Hand-overs count from here on.
  void Mark() { handOversBefore = board.handOvers; }
  bool HandedOver() const { return board.handOvers > handOversBefore; }
  int HandOvers() const { return board.handOvers - handOversBefore; }

  Window& win() { return w; }
  forms::TextBox* Box(const char* name) { return win().template findChild<forms::TextBox*>(name); }
  forms::Label* Label(const char* name) { return win().template findChild<forms::Label*>(name); }
  QString TextOf(const char* name) {
    if (auto* b = Box(name)) return b->Text();
    if (auto* l = Label(name)) return l->Caption();
    ADD_FAILURE() << "no control " << name;
    return {};
  }
  void Type(std::vector<std::pair<const char*, QString>> givens) {
    for (auto& [name, text] : givens) Box(name)->setText(text);
  }
  void Solve() { QTest::mouseClick(win().Command1, Qt::LeftButton); }
  void ClickBox(const char* name) { QTest::mouseClick(Box(name), Qt::LeftButton); }

  // Givens typed (and a box blanked by a click) and solved: refused with the notice, nothing
  // handed over, the boxes as the user left them.
  void ExpectRefused(const std::vector<std::pair<const char*, QString>>& typed, const char* blanked,
                     const QString& notice) {
    Type(typed);
    if (blanked) ClickBox(blanked);
    Mark();
    Solve();
    ExpectNotice(notice);
    EXPECT_FALSE(HandedOver());
    for (const auto& [box, text] : typed) EXPECT_EQ(TextOf(box), text) << box;
    if (blanked) {
      EXPECT_EQ(TextOf(blanked), " ");
    }
  }

  // The one notice since the last look, with the look of the solvers' notices.
  void ExpectNotice(const QString& text) {
    ASSERT_EQ(notices.calls.size(), 1);
    EXPECT_EQ(notices.calls[0].prompt, text);
    EXPECT_EQ(notices.calls[0].style, services::vbInformation);
    EXPECT_EQ(notices.calls[0].title, platform::DedicationCaption());
    notices.calls.clear();
  }
};

namespace textbook {

inline double Rad(double d) { return d * std::numbers::pi / 180; }
inline double Deg(double r) { return r * 180 / std::numbers::pi; }
// The angle opposite side x in the triangle with sides x, y, z.
inline double AngleOpposite(double x, double y, double z) { return Deg(std::acos((y * y + z * z - x * x) / (2 * y * z))); }

}  // namespace textbook

// A shown number agrees with the true value to within the cut's loss: half a percent, or
// one unit of its last shown place for values near zero.
inline void ExpectShown(const QString& shown, double truth, const char* what) {
  const double v = shown.toDouble();
  const int point = shown.indexOf('.');
  const int places = point < 0 ? 0 : static_cast<int>(shown.size()) - point - 1;
  const double unit = std::pow(10.0, -places);
  EXPECT_LE(std::fabs(v - truth), std::max(0.005 * std::fabs(truth), unit)) << what << " " << shown.toStdString()
                                                                            << " vs " << truth;
}

// Degrees and minutes shown for an angle: within one minute of the truth.
inline void ExpectDegMin(const QString& degrees, const QString& minutes, double truth, const char* what) {
  const double shown = degrees.toDouble() + minutes.toDouble() / 60;
  EXPECT_LE(std::fabs(shown - truth), 1.0 / 60 + 1e-9) << what << " " << degrees.toStdString() << " "
                                                       << minutes.toStdString() << " vs " << truth;
}

// A label rendered on its own, at its size.
inline QImage Render(forms::Label* label) { return label->grab().toImage(); }

// How a left-to-right label with the look and place of `like` shows the caption.
inline QImage RenderedLeftToRight(forms::Label* like, const QString& caption) {
  forms::Label reference(like->parentWidget(), "Reference");
  reference.setFontSpec(like->fontSpec());
  reference.setForeColor(like->ForeColor());
  reference.setBackColor(like->BackColor());
  reference.setAlignment(like->Alignment());
  reference.setRightToLeft(false);
  reference.setLayoutDirection(Qt::LeftToRight);
  reference.setGeometry(like->geometry());
  reference.setCaption(caption);
  return Render(&reference);
}

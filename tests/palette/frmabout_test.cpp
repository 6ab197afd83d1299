/*
 * Opens the about window from its slot, compares its border, size, colours, direction and texts
 * with fixed values and the settings' strings, then unloads it itself, as no fixture does so.
 */
#include "palette/frmabout.h"

#include <gtest/gtest.h>

#include "platform/settings.h"

namespace {

TEST(AboutWindow, HoldsTheSettingTextsInItsStoredLook) {
  frmabout* w = palette::AboutSlot().get();
  EXPECT_EQ(w->BorderStyle(), forms::kBorderFixedSingle);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_EQ(w->BackColor(), 0x000000u);
  EXPECT_EQ(w->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(w->Label4->Caption(), platform::AboutCreditLine1());
  EXPECT_EQ(w->Label5->Caption(), platform::AboutCreditLine2());
  EXPECT_EQ(w->lblVersion->Caption(), platform::VersionLine());
  EXPECT_EQ(w->lblDisclaimer->Caption(), platform::AboutClosingLine());
  // Colours are written blue, green, red: 0x80C0FF is red FF, green C0, blue 80.
  EXPECT_EQ(w->lblVersion->ForeColor(), 0x80C0FFu);
  EXPECT_EQ(w->lblDisclaimer->ForeColor(), 0x00FF00u);
  w->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The board's toolbar and panel, the palette and the windows it opens, checked for what a
// teacher reads in the substituted faces.

#include <gtest/gtest.h>

#include "common/caption_fit.h"
#include "palette/aydalh.h"
#include "palette/frmSplash.h"
#include "palette/frmabout.h"
#include "palette/mkdemh.h"
#include "palette/stretch.h"
#include "palette/ttt.h"
#include "palko_test_fixture.h"

namespace {

using CaptionFit = palko_test::PaletteTest;

TEST_F(CaptionFit, EveryCaptionOfTheBoardThePaletteAndTheToolWindowsShowsWhole) {
  palko& p = Start();
  ds& b = board::Board();
  std::vector<QWidget*> windows{&b, &p, palette::TttSlot().get(), palette::AydalhSlot().get(),
                                palette::StretchSlot().get(), palette::AboutSlot().get(),
                                palette::IntroSlot().get(), palette::SplashSlot().get()};
  for (QWidget* w : windows) {
    ASSERT_NE(w, nullptr);
    for (const std::string& cut : caption_fit::CutCaptions(w)) ADD_FAILURE() << cut;
  }
}

}  // namespace

#pragma once

// The board with the real palette, on fake desktop services.

#include "board/ds_test_fixture.h"
#include "palette/palko.h"

namespace palko_test {

class PaletteTest : public ds_test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    palette::Install();
  }
  void TearDown() override {
    BoardTest::TearDown();
    board::SetPaletteFactory(nullptr);
  }
  // Starts the program's board, which loads the palette.
  palko& Start() {
    board::Board();
    return palette::Palko();
  }
};

}  // namespace palko_test

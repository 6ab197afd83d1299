/*
 * Runs key commands against a real board while the clipboard, message boxes and palette are fakes
 * that tests can script and inspect. SetUp installs the fakes before it fetches the board and
 * binds the key commands to it; Key then sends a code and shift state straight to the key handler.
 * Tests draw a Mark, press keys and look for the mark on the board or in a page slot.
 */
#pragma once

// A 200 x 150 board with fake services and a fake palette, and its key commands.

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "board/BoardState.h"
#include "board/PaletteWindow.h"
#include "board/ds.h"
#include "board/ds_test_fixture.h"
#include "board_keys/BoardKeys.h"
#include "platform/basic.h"
#include "platform/forms/input.h"
#include "platform/forms/cursors.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace keys_test {

inline constexpr platform::Colour kWhite = 0xFFFFFF;
inline constexpr platform::Colour kRed = 0x0000FF;

namespace k = forms::key;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class BoardKeysTest : public ds_test::BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    services::SetMsgBox(&boxes);
    board_ = &board::Board();
    // Sizes are given here at 15 units to the pixel.
    board_->SetClientSize(200 * 15, 150 * 15);
    keys_ = std::make_unique<board_keys::BoardKeys>(*board_);
    // Calls logged during setup are dropped, so tests see only those their own keys cause.
    clip.calls.clear();
    layouts.calls.clear();
  }
  void TearDown() override {
    // The key commands refer to the board, so they go before the base class tears it down.
    keys_.reset();
    board_ = nullptr;
    platform::ClearScriptedRnd();
    BoardWithFakePalette::TearDown();
    services::SetClipboard(nullptr);
    services::SetMsgBox(nullptr);
  }

  ds& b() { return *board_; }
  BoardState& s() { return board::State(); }
  board_keys::BoardKeys& keys() { return *keys_; }
  void Key(int code, int shift = 0) { keys_->Form_KeyDown(code, shift); }
  PaletteWindow& palette() { return board::Palette(); }
  void PaintSwatches(platform::Colour c) {
    for (int n = 0; n < 28; ++n) palette().lblColor[n]->setBackColor(c);
  }

  // A mark that tells boards apart: a filled box at (x, 10) in the colour.
  void Mark(int x, platform::Colour c) { b().Line(x, 10, x + 5, 15, c, forms::LineKind::BoxFill); }
  // Samples a pixel inside the box, clear of its edges.
  bool Marked(const QImage& image, int x, platform::Colour c) const {
    return platform::FromQColor(image.pixelColor(x + 2, 12)) == c;
  }

  QImage Slot(int n) { return b().PagePicture(n).image(); }
  static QImage Rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

  services::FakeClipboard clip;
  services::FakeMessageBoxes boxes;

 private:
  ds* board_ = nullptr;
  std::unique_ptr<board_keys::BoardKeys> keys_;
};

}  // namespace keys_test

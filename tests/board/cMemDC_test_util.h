#pragma once
// Shared by the surface and selection tests: colours as the drawing layer reads them, and a
// fixture that checks every test gives back every handle it made.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace memdc_test {

constexpr gdi::COLORREF kWhite = 0xFFFFFF;
constexpr gdi::COLORREF kBlack = 0x000000;
constexpr gdi::COLORREF kRed = 0x0000FF;
constexpr gdi::COLORREF kGreen = 0x00FF00;
constexpr gdi::COLORREF kBlue = 0xFF0000;
constexpr gdi::COLORREF kMagenta = 0xFF00FF;
constexpr gdi::COLORREF kInvalid = 0xFFFFFFFF;

class HandleRegistryTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(gdi::LiveHandleCount(), 0u); }
};

}  // namespace memdc_test

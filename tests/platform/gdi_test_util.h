#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi_test {

// Every test must leave the registry as it found it.
class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override { start_ = gdi::LiveHandleCount(); }
  void TearDown() override { EXPECT_EQ(gdi::LiveHandleCount(), start_) << "handles left behind"; }

 private:
  std::size_t start_ = 0;
};

// A memory context holding a bitmap of its own (32-bit, or 1-bit when mono), released at the
// end of the scope the way the callers release theirs.
class Canvas {
 public:
  Canvas(int w, int h, gdi::COLORREF fill = 0xFFFFFF, bool mono = false) : w_(w), h_(h) {
    dc_ = gdi::CreateCompatibleDC(0);
    if (mono) {
      bitmap_ = gdi::CreateBitmap(w, h, 1, 1, nullptr);
    } else {
      const gdi::HDC screen = gdi::GetDC(0);
      bitmap_ = gdi::CreateCompatibleBitmap(screen, w, h);
      gdi::ReleaseDC(0, screen);
    }
    old_ = gdi::SelectObject(dc_, bitmap_);
    Fill(fill);
  }
  ~Canvas() {
    gdi::SelectObject(dc_, old_);
    gdi::DeleteObject(bitmap_);
    gdi::DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  gdi::HDC dc() const { return dc_; }
  gdi::HBITMAP bitmap() const { return bitmap_; }
  int w() const { return w_; }
  int h() const { return h_; }

  void Fill(gdi::COLORREF c) const {
    const gdi::HBRUSH b = gdi::CreateSolidBrush(c);
    const gdi::RECT r{0, 0, w_, h_};
    gdi::FillRect(dc_, &r, b);
    gdi::DeleteObject(b);
  }
  gdi::COLORREF At(int x, int y) const { return gdi::GetPixel(dc_, x, y); }

  // The pixels as text, one string per row, through a legend of colours; a colour outside
  // the legend shows as '?'.
  std::vector<std::string> Rows(const std::map<gdi::COLORREF, char>& legend) const {
    std::vector<std::string> rows;
    for (int y = 0; y < h_; ++y) {
      std::string row;
      for (int x = 0; x < w_; ++x) {
        const auto it = legend.find(At(x, y));
        row += it == legend.end() ? '?' : it->second;
      }
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> Rows() const {
    return Rows({{0xFFFFFF, '.'}, {0x000000, '#'}, {0x0000FF, 'r'}, {0x00FF00, 'g'}, {0xFF0000, 'b'}});
  }

 private:
  int w_, h_;
  gdi::HDC dc_ = 0;
  gdi::HBITMAP bitmap_ = 0;
  gdi::HGDIOBJ old_ = 0;
};

// Selects an object for the scope and deletes it afterwards.
class Selected {
 public:
  Selected(gdi::HDC dc, gdi::HGDIOBJ obj) : dc_(dc), obj_(obj), old_(gdi::SelectObject(dc, obj)) {}
  ~Selected() {
    gdi::SelectObject(dc_, old_);
    gdi::DeleteObject(obj_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  gdi::HDC dc_;
  gdi::HGDIOBJ obj_;
  gdi::HGDIOBJ old_;
};

}  // namespace gdi_test

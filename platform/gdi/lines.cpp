// Pens, lines, rectangles and arcs.

#include <cmath>

#include "platform/gdi/gdi_internal.h"

namespace gdi {

using namespace detail;

namespace {

// Used by the arc code to wrap angle differences into a single full turn.
constexpr double kPi = 3.14159265358979323846;

// On and off runs of the styled one-pixel pens, starting with a run drawn.
const std::vector<int>& DashPattern(int style) {
  static const std::vector<int> dash{6, 2}, dot{1, 1}, dashDot{6, 2, 1, 2}, dashDotDot{6, 2, 1, 2, 1, 2};
  static const std::vector<int> none;
  // Solid, null and inside-frame pens get the empty list, which PenSegment takes as drawn without
  // gaps.
  switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    default: return none;
  }
}

// Even entries are drawn runs and odd ones gaps. For {6, 2}, step 14 wraps to 6, passes the first
// run and lands at 0 in the second, so it is a gap. The pattern must not be empty, since the
// remainder would divide by zero; PenSegment tests for that first.
bool DashOn(const std::vector<int>& pattern, int step) {
  int total = 0;
  for (int v : pattern) total += v;
  int p = step % total;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (p < pattern[i]) return i % 2 == 0;
    p -= pattern[i];
  }
  return true;
}

// The points of a line from (x0, y0) towards (x1, y1); the end point is visited only when
// asked for.
template <class F>
void LinePoints(int x0, int y0, int x1, int y1, bool withEnd, F&& f) {
  // Integer error stepping, with dy kept negative so that one error term serves both axes. From
  // (0, 0) to (3, 1), err starts at 2 and the points are (0, 0), (1, 0), (2, 1), (3, 1).
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int x = x0, y = y0;
  for (;;) {
    if (x == x1 && y == y1) {
      if (withEnd) f(x, y);
      return;
    }
    f(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Pixels to be drawn once each, collected before the mix mode is applied.
class Coverage {
 public:
  explicit Coverage(QRect area) : area_(area), bits_(std::size_t(std::max(0, area.width())) * std::max(0, area.height()), 0) {}
  // Points outside the area are dropped, so Disc can stamp across its edge.
  void Set(int x, int y) {
    if (area_.contains(x, y)) bits_[Index(x, y)] = 1;
  }
  // An even width has no middle pixel, so the disc reaches one pixel further left and up. Width 4
  // spans -2 to 1 about -0.5 with a squared radius of 4; the box corners lie at 4.5 and drop out,
  // leaving 12 of 16 pixels.
  void Disc(int cx, int cy, int width) {
    const int lo = -(width / 2), hi = (width - 1) / 2;
    const double c = (lo + hi) / 2.0, r2 = width * width / 4.0 + 1e-9;
    for (int oy = lo; oy <= hi; ++oy) {
      for (int ox = lo; ox <= hi; ++ox) {
        if ((ox - c) * (ox - c) + (oy - c) * (oy - c) <= r2) Set(cx + ox, cy + oy);
      }
    }
  }
  // Each marked pixel is mixed once however many discs covered it; with R2_XORPEN a second mix
  // would undo the first.
  void Paint(Surface& s, std::uint32_t value, int mix) const {
    const QRect r = area_ & s.bounds;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (bits_[Index(x, y)]) s.Write(x, y, Rop2(mix, value, s.Read(x, y)));
      }
    }
  }

 private:
  // Valid only for points inside area_; Set and Paint both ensure that before calling.
  std::size_t Index(int x, int y) const {
    return std::size_t(y - area_.top()) * std::size_t(area_.width()) + std::size_t(x - area_.left());
  }
  QRect area_;
  std::vector<std::uint8_t> bits_;
};

// The margin covers the reach of a disc centred on the box's edge: width 4 gives 3, while the disc
// extends at most 2.
QRect Around(QRect r, int width) {
  const int m = width / 2 + 1;
  return r.adjusted(-m, -m, m, m);
}

// One segment with the context's pen; the end point is left out for one-pixel pens.
void PenSegment(Dc& dc, Surface& s, const Pen& pen, int x0, int y0, int x1, int y1) {
  if (pen.style == PS_NULL) return;
  const std::uint32_t value = s.DeviceValue(pen.color);
  // Wide pens ignore the dash style and include the end point, so joined segments meet in full
  // discs.
  if (pen.width > 1) {
    const QRect box = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)));
    Coverage cov(Around(box, pen.width) & s.bounds);
    LinePoints(x0, y0, x1, y1, true, [&](int x, int y) { cov.Disc(x, y, pen.width); });
    cov.Paint(s, value, dc.rop2);
    return;
  }
  const std::vector<int>& dashes = DashPattern(pen.style);
  const std::uint32_t gap = s.DeviceValue(dc.bkColor);
  LinePoints(x0, y0, x1, y1, false, [&](int x, int y) {
    const bool on = dashes.empty() || DashOn(dashes, dc.styleStep);
    // The step advances for clipped pixels too, so the dash phase does not depend on what is
    // visible.
    ++dc.styleStep;
    if (!s.bounds.contains(x, y)) return;
    if (on) {
      s.Write(x, y, Rop2(dc.rop2, value, s.Read(x, y)));
    } else if (dc.bkMode == OPAQUE) {
      s.Write(x, y, Rop2(dc.rop2, gap, s.Read(x, y)));
    }
  });
}

const Pen* PenOf(const Dc& dc) { return FindPen(dc.pen); }

// Rows of an ellipse filling the box [l, r) x [t, b): for each row the first and last pixel
// whose centre lies inside, or first > last for none.
struct EllipseRows {
  int top = 0;
  std::vector<int> first, last;
  // A row outside the box, or one stored as first > last, counts as empty.
  bool Has(int y) const {
    const int i = y - top;
    return i >= 0 && i < int(first.size()) && first[std::size_t(i)] <= last[std::size_t(i)];
  }
  bool Contains(int x, int y) const {
    return Has(y) && x >= first[std::size_t(y - top)] && x <= last[std::size_t(y - top)];
  }
};

// The box must have positive width and height, as the half height is a divisor. For a 4 x 4 box at
// the origin, row 0 has a half width of about 1.32 around 2, giving pixels 1 to 2; row 1 gives 0
// to 3.
EllipseRows Ellipse(int l, int t, int r, int b) {
  EllipseRows e;
  e.top = t;
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, a = (r - l) / 2.0, bb = (b - t) / 2.0;
  for (int y = t; y < b; ++y) {
    const double dy = (y + 0.5 - cy) / bb;
    const double q = 1 - dy * dy;
    if (q < 0) {
      e.first.push_back(1);
      e.last.push_back(0);
      continue;
    }
    const double half = a * std::sqrt(q) + 1e-9;
    e.first.push_back(int(std::ceil(cx - half - 0.5)));
    e.last.push_back(int(std::floor(cx + half - 0.5)));
  }
  return e;
}

// y is negated because rows grow downwards, which makes angles increase counter-clockwise on the
// screen.
double Angle(double x, double y, double cx, double cy) { return std::atan2(-(y - cy), x - cx); }

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
  // Only the low four bits choose the style; values above PS_INSIDEFRAME yield no pen.
  style &= 0xF;
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
  auto p = std::make_unique<Pen>();
  p->style = style;
  p->width = width < 1 ? 1 : width;
  p->color = color & 0xFFFFFFu;
  return Register(std::move(p));
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
  Dc* dc = FindDc(hdc);
  if (!dc) return 0;
  if (previous) *previous = dc->current;
  dc->current = POINT{x, y};
  // A move restarts the dash pattern, whereas successive LineTo calls carry it on.
  dc->styleStep = 0;
  return 1;
}

BOOL LineTo(HDC hdc, int x, int y) {
  Dc* dc = FindDc(hdc);
  if (!dc) return 0;
  const POINT from = dc->current;
  // The position moves even when there is no surface or pen to draw with.
  dc->current = POINT{x, y};
  Surface s = SurfaceOf(dc);
  const Pen* pen = PenOf(*dc);
  if (s && pen) PenSegment(*dc, s, *pen, from.x, from.y, x, y);
  return 1;
}

BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count) {
  if (!FindDc(hdc) || (!points && count > 0)) return 0;
  for (DWORD i = 0; i < count; ++i) LineTo(hdc, points[i].x, points[i].y);
  return 1;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  Dc* dc = FindDc(hdc);
  if (!dc) return 0;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Surface s = SurfaceOf(dc);
  if (!s || right == left || bottom == top) return 1;
  const Pen* pen = PenOf(*dc);
  const bool outline = pen && pen->style != PS_NULL;
  const BrushPaint paint(*dc, s, FindBrush(dc->brush));
  // QRect takes inclusive corners here. With an outline the fill stays one pixel inside, so a box
  // from 0 to 10 fills 1 to 8 and the border pixels are not mixed with the brush first.
  const QRect inner = outline ? QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2))
                              : QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  PaintRect(s, paint, dc->rop2, inner);
  if (!outline) return 1;
  const POINT corners[5] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
  if (pen->width > 1) {
    // All four sides share one coverage, so overlapping discs at the corners are mixed once.
    Coverage cov(Around(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), pen->width) & s.bounds);
    for (int i = 0; i < 4; ++i) {
      LinePoints(corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y, true,
                 [&](int x, int y) { cov.Disc(x, y, pen->width); });
    }
    cov.Paint(s, s.DeviceValue(pen->color), dc->rop2);
    return 1;
  }
  // The outline starts its own dash pattern, then restores the phase of any line in progress.
  const int step = dc->styleStep;
  dc->styleStep = 0;
  for (int i = 0; i < 4; ++i) PenSegment(*dc, s, *pen, corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y);
  dc->styleStep = step;
  return 1;
}

BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  Dc* dc = FindDc(hdc);
  if (!dc) return 0;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Surface s = SurfaceOf(dc);
  const Pen* pen = PenOf(*dc);
  if (!s || !pen || pen->style == PS_NULL || right == left || bottom == top) return 1;
  const EllipseRows e = Ellipse(left, top, right, bottom);
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  const double a0 = Angle(xStart, yStart, cx, cy);
  // Both angles lie within -pi to pi, so adding two turns keeps the argument of fmod positive. A
  // start at 90 degrees and an end at 0 give 630, hence a sweep of 270. Equal angles give 0, taken
  // as the whole ellipse.
  const double sweep = std::fmod(Angle(xEnd, yEnd, cx, cy) - a0 + 4 * kPi, 2 * kPi);
  const bool whole = sweep < 1e-12;
  // Counter-clockwise as seen on the screen, from the start ray to the end ray.
  auto onArc = [&](int x, int y) {
    if (whole) return true;
    return std::fmod(Angle(x + 0.5, y + 0.5, cx, cy) - a0 + 4 * kPi, 2 * kPi) <= sweep;
  };
  Coverage cov(Around(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), pen->width) & s.bounds);
  for (int y = top; y < bottom; ++y) {
    if (!e.Has(y)) continue;
    const int i = y - top;
    for (int x = e.first[std::size_t(i)]; x <= e.last[std::size_t(i)]; ++x) {
      // An outline pixel is one inside the ellipse with at least one of its four direct neighbours
      // outside.
      const bool edge = !e.Contains(x - 1, y) || !e.Contains(x + 1, y) || !e.Contains(x, y - 1) || !e.Contains(x, y + 1);
      if (!edge || !onArc(x, y)) continue;
      if (pen->width > 1) {
        cov.Disc(x, y, pen->width);
      } else {
        // One-pixel arcs are drawn without gaps whatever the pen's dash style, and leave styleStep
        // alone.
        cov.Set(x, y);
      }
    }
  }
  cov.Paint(s, s.DeviceValue(pen->color), dc->rop2);
  return 1;
}

}  // namespace gdi

// Simple 3-D frames in the colours of the system colour scheme.

#include "platform/basic.h"
#include "platform/gdi/gdi_internal.h"

namespace gdi {

using namespace detail;

namespace {

COLORREF Sys(int index) { return platform::ResolveColour(platform::SystemColour(index)); }

void Fill(Surface& s, const QRect& r, COLORREF c) {
  // Clipping here keeps every write inside the surface; a rectangle wholly outside gives an empty
  // area and the loops do nothing.
  const QRect area = r & s.bounds;
  const std::uint32_t v = s.DeviceValue(c);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) s.Write(x, y, v);
  }
}

// One ring of an edge: the top and left sides in one colour, the bottom and right in the
// other; the rectangle shrinks by the sides drawn.
void Ring(Surface& s, QRect& r, UINT sides, COLORREF topLeft, COLORREF bottomRight) {
  // A rectangle used up by an earlier ring draws nothing more.
  if (r.isEmpty()) return;
  if (sides & BF_TOP) Fill(s, QRect(r.left(), r.top(), r.width(), 1), topLeft);
  if (sides & BF_LEFT) Fill(s, QRect(r.left(), r.top(), 1, r.height()), topLeft);
  // Bottom and right are drawn after top and left, so they own the shared top-right and
  // bottom-left corners.
  if (sides & BF_BOTTOM) Fill(s, QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  if (sides & BF_RIGHT) Fill(s, QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  // The caller's rectangle is changed so the next ring lands inside this one: 10 by 10 with all
  // four sides leaves 8 by 8.
  r.adjust(sides & BF_LEFT ? 1 : 0, sides & BF_TOP ? 1 : 0, sides & BF_RIGHT ? -1 : 0, sides & BF_BOTTOM ? -1 : 0);
}

QRect ToQRect(const RECT& r) {
  // Empty or inverted input becomes a null rectangle, which the drawing helpers skip.
  if (r.right <= r.left || r.bottom <= r.top) return QRect();
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// Draws the edge and returns the rectangle left inside it.
QRect Edge(Surface& s, QRect r, UINT edge, UINT flags) {
  using namespace platform;
  const UINT sides = flags & BF_RECT;
  // Mono is tested before flat and wins when both are set. In either mode a ring has one colour,
  // so raised and sunken look the same.
  if (flags & BF_MONO) {
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) Ring(s, r, sides, Sys(kWindowFrame), Sys(kWindowFrame));
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) Ring(s, r, sides, Sys(kWindowBackground), Sys(kWindowBackground));
  } else if (flags & BF_FLAT) {
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) Ring(s, r, sides, Sys(kButtonShadow), Sys(kButtonShadow));
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) Ring(s, r, sides, Sys(kButtonFace), Sys(kButtonFace));
  } else {
    // The outer ring must come before the inner one, since each shrinks r. Raised wins if both
    // raised and sunken bits are given.
    if (edge & BDR_RAISEDOUTER) {
      Ring(s, r, sides, Sys(kButtonLight), Sys(kButtonDarkShadow));
    } else if (edge & BDR_SUNKENOUTER) {
      Ring(s, r, sides, Sys(kButtonShadow), Sys(kButtonHighlight));
    }
    if (edge & BDR_RAISEDINNER) {
      Ring(s, r, sides, Sys(kButtonHighlight), Sys(kButtonShadow));
    } else if (edge & BDR_SUNKENINNER) {
      Ring(s, r, sides, Sys(kButtonDarkShadow), Sys(kButtonLight));
    }
  }
  // Fills only what the rings left, so the edge is not painted over.
  if (flags & BF_MIDDLE) Fill(s, r, Sys(kButtonFace));
  return r;
}

void WriteBack(RECT* rect, const QRect& r) {
  rect->left = r.left();
  rect->top = r.top();
  // Width is clamped because a thin rectangle can shrink past zero: one spanning 5 to 6 ends with
  // left 6 and width -1, and is written back as 6 to 6.
  rect->right = r.left() + std::max(0, r.width());
  rect->bottom = r.top() + std::max(0, r.height());
}

}  // namespace

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
  Dc* dc = FindDc(hdc);
  if (!dc || !rect) return 0;
  Surface s = SurfaceOf(dc);
  if (!s.image) return 0;
  const QRect inside = Edge(s, ToQRect(*rect), edge, flags);
  // The caller's rectangle changes only under BF_ADJUST.
  if (flags & BF_ADJUST) WriteBack(rect, inside);
  return 1;
}

BOOL DrawFrameControl(HDC hdc, RECT* rect, UINT type, UINT state) {
  using namespace platform;
  Dc* dc = FindDc(hdc);
  if (!dc || !rect || type < DFC_CAPTION || type > DFC_BUTTON) return 0;
  Surface s = SurfaceOf(dc);
  if (!s.image) return 0;
  const QRect r = ToQRect(*rect);
  const UINT flat = (state & DFCS_FLAT) ? BF_FLAT : 0;
  const UINT mono = (state & DFCS_MONO) ? BF_MONO : 0;
  const bool pushed = (state & DFCS_PUSHED) != 0;
  // The low five bits select the kind of button; push buttons and the other control types share
  // the plain frame at the end.
  if (type == DFC_BUTTON && (state & 0x1F) != DFCS_BUTTONPUSH) {
    // Check and option boxes: a sunken white square at the left, marked when checked.
    const int side = std::min({r.width(), r.height(), 13});
    // Centred vertically, at most 13 pixels a side: in a rectangle 21 high the box starts 4 pixels
    // down.
    const QRect box(r.left(), r.top() + (r.height() - side) / 2, side, side);
    const QRect inside = Edge(s, box, EDGE_SUNKEN, BF_RECT | flat | mono);
    Fill(s, inside, pushed || (state & DFCS_INACTIVE) ? Sys(kButtonFace) : Sys(kWindowBackground));
    if (state & DFCS_CHECKED) {
      const COLORREF ink = (state & DFCS_INACTIVE) ? Sys(kGrayText) : Sys(kWindowText);
      // The mark is a solid block inset by a quarter: a 13-pixel box has 9 inside its two rings,
      // giving a 5-pixel mark.
      Fill(s, inside.adjusted(inside.width() / 4, inside.height() / 4, -inside.width() / 4, -inside.height() / 4), ink);
    }
    return 1;
  }
  // The face goes down first because the edge is drawn on top of its outermost pixels.
  Fill(s, r, Sys(kButtonFace));
  Edge(s, r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | flat | mono);
  return 1;
}

}  // namespace gdi

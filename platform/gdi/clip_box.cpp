/*
 * Reports a device context's drawing bounds as its clip box, adding one to QRect's inclusive right
 * and bottom because RECT's are exclusive.
 */
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_internal.h"

namespace gdi {

int GetClipBox(HDC hdc, RECT* rect) {
  const detail::Surface s = detail::SurfaceOf(detail::FindDc(hdc));
  if (!s.image || !rect) return REGION_ERROR;
  if (s.bounds.isEmpty()) {
    *rect = RECT{};
    return NULLREGION;
  }
  *rect = RECT{s.bounds.left(), s.bounds.top(), s.bounds.right() + 1, s.bounds.bottom() + 1};
  return SIMPLEREGION;
}

}  // namespace gdi

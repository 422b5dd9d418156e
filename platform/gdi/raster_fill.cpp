// Solid and pattern fills.
#include "platform/gdi/raster.h"

namespace pv {

void FillSolid(Surface& surf, RECT r, const RECT& clip, COLORREF color) {
  if (!ClipRect(&r, clip)) return;
  if (!ClipRect(&r, RECT{0, 0, surf.width(), surf.height()})) return;
  const uint32_t px = surf.mono() ? MonoOf(color) : ToPixel(color);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) surf.Put(x, y, px);
}

void FillPattern(Surface& surf, RECT r, const RECT& clip, const BrushObj& brush, POINT brushOrg,
                 uint8_t rop3) {
  if (brush.style == BS_NULL) return;
  if (!ClipRect(&r, clip)) return;
  if (!ClipRect(&r, RECT{0, 0, surf.width(), surf.height()})) return;
  const bool patterned = brush.style == BS_PATTERN && !brush.pattern.empty();
  const uint32_t solid = surf.mono() ? MonoOf(BrushColor(brush)) : ToPixel(BrushColor(brush));
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      uint32_t p = solid;
      if (patterned) {
        const int px = ((x - brushOrg.x) % brush.pattern.width() + brush.pattern.width()) %
                       brush.pattern.width();
        const int py = ((y - brushOrg.y) % brush.pattern.height() + brush.pattern.height()) %
                       brush.pattern.height();
        p = brush.pattern.Get(px, py);
        if (surf.mono()) p = MonoOf(ToColorRef(p));
      }
      const uint32_t d = surf.Get(x, y);
      uint32_t out = 0;
      for (int bit = 0; bit < 24; ++bit) {
        const int idx = (((p >> bit) & 1) << 2) | (((d >> bit) & 1));
        // no source: S is taken as 0
        out |= uint32_t((rop3 >> idx) & 1) << bit;
      }
      surf.Put(x, y, out);
    }
}

}  // namespace pv

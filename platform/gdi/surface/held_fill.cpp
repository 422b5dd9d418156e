// The one held-back fill: where, and in which pixel.
#include "platform/gdi/surface/held_fill.h"

#include "platform/gdi/raster/raster_rows.h"
#include "platform/gdi/surface/surface_damage.h"

namespace pv {

namespace {

struct Held {
  Surface* surf = nullptr;
  const uint8_t* first = nullptr;  // its first row, to know its pixels by
  RECT rect{0, 0, 0, 0};
  uint32_t pixel = 0;
};
Held g_fill;

}  // namespace

void HoldBackFill(Surface* surf, const RECT& r, uint32_t pixel) {
  DoHeldBackFill();
  if (!surf || surf->bpp() != 32 || r.left >= r.right || r.top >= r.bottom) return;
  g_fill = {surf, surf->row(0), r, pixel};
  held_fill_state::g_held = true;
}

void DoHeldBackFill() {
  if (!held_fill_state::g_held) return;
  held_fill_state::g_held = false;
  const Held h = g_fill;
  const RECT& r = h.rect;
  for (LONG y = r.top; y < r.bottom; ++y)
    raster::FillRow32(h.surf->row32(int(y)) + r.left, size_t(r.right - r.left), h.pixel);
  NoteSurfaceDrawn(h.surf, r);
}

bool DropHeldBackFillUnder(const Surface* surf, const RECT& r) {
  if (!held_fill_state::g_held || surf != g_fill.surf) return false;
  const RECT& h = g_fill.rect;
  if (r.left > h.left || r.top > h.top || r.right < h.right || r.bottom < h.bottom) return false;
  held_fill_state::g_held = false;
  return true;
}

void ForgetHeldBackFillIn(const void* block, size_t bytes) {
  if (!held_fill_state::g_held) return;
  const uint8_t* start = static_cast<const uint8_t*>(block);
  if (g_fill.first >= start && g_fill.first < start + bytes) held_fill_state::g_held = false;
}

}  // namespace pv

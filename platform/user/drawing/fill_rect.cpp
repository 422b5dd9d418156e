// FillRect and FrameRect: a brush (or a system colour index + 1) painted
// with PATCOPY over a rectangle whose right and bottom edges are excluded.
// An empty or inverted rectangle paints nothing and is not an error.
#include "platform/gdi/drawing/clip.h"
#include "platform/gdi/raster/raster.h"
#include "platform/gdi/surface/held_fill.h"
#include "platform/user.h"

using namespace pv;

namespace {

constexpr uint8_t kPatCopy = uint8_t(PATCOPY >> 16);

struct Painter {
  DCObj* dc = nullptr;
  const BrushObj* brush = nullptr;
  DrawTarget t{};

  bool Open(HDC hdc, HBRUSH hbrush) {
    dc = LookupDC(hdc);
    brush = LookupBrush(hbrush);
    return dc && brush && TargetKeepingHeldFill(*dc, &t);
  }
  // Paints the logical rectangle [l, r) x [tp, b).
  void Paint(int64_t l, int64_t tp, int64_t r, int64_t b) {
    RECT vis;
    if (!ClipTo(MovedRect(t.origin, l, tp, r - l, b - tp), t.clip, &vis)) return;
    // A solid fill over the whole of a held-back one makes it needless.
    if (FillHeldBack() && !(brush->style == BS_SOLID && DropHeldBackFillUnder(t.surf, vis)))
      DoHeldBackFill();
    const POINT org{LONG((int64_t(t.origin.x) + dc->brushOrg.x) % 840),
                    LONG((int64_t(t.origin.y) + dc->brushOrg.y) % 840)};
    FillPattern(*t.surf, vis, t.clip, *brush, org, kPatCopy, dc->textColor, dc->bkColor);
    NoteDrawn(t, vis);
  }
};

}  // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  Painter p;
  if (!rect || !p.Open(hdc, brush)) return 0;
  p.Paint(rect->left, rect->top, rect->right, rect->bottom);
  return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  Painter p;
  if (!rect || !p.Open(hdc, brush)) return 0;
  const int64_t l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
  if (r <= l || b <= t) return 1;
  p.Paint(l, t, r, t + 1);
  if (b - t > 1) p.Paint(l, b - 1, r, b);
  p.Paint(l, t + 1, l + 1, b - 1);
  if (r - l > 1) p.Paint(r - 1, t + 1, r, b - 1);
  return 1;
}

// DrawEdge: the classic three-dimensional borders in the system colours.
// One rule: a border line is one pixel; a top or left line stops one pixel
// short of the far end when a right or bottom line is drawn there, bottom
// and right lines run the full length, so the far corners take the
// bottom-right colour.
#include <algorithm>

#include "platform/gdi/drawing/clip.h"
#include "platform/gdi/raster/raster.h"
#include "platform/user.h"
#include "platform/user/drawing/edge_rows.h"

using namespace pv;

namespace {

struct Box {
  int64_t left, top, right, bottom;
};

struct EdgeColors {
  int topLeft;
  int bottomRight;
};

// The outer or inner line's colours.
EdgeColors ColorsFor(bool outer, bool raised, UINT flags) {
  if (flags & BF_MONO)
    return outer ? EdgeColors{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME} : EdgeColors{COLOR_WINDOW, COLOR_WINDOW};
  if (flags & BF_FLAT)
    return outer ? EdgeColors{COLOR_BTNSHADOW, COLOR_BTNSHADOW} : EdgeColors{COLOR_BTNFACE, COLOR_BTNFACE};
  // BF_SOFT swaps the top-left colours of the outer and inner lines.
  const bool soft = (flags & BF_SOFT) != 0;
  if (raised) {
    if (outer) return {soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    return {soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  }
  if (outer) return {soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
  return {soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

void Fill(const DrawTarget& t, int64_t l, int64_t tp, int64_t r, int64_t b, int sysColor) {
  FillSolid(*t.surf, HeldRect(l, tp, r, b), t.clip, GetSysColor(sysColor) & 0xFFFFFF);
}

// One line on each side the flags name, then the box shrinks by one on
// those sides. The box is in surface coordinates.
void DrawBorder(const DrawTarget& t, Box& r, EdgeColors c, UINT flags) {
  const int64_t leftEnd = r.bottom - ((flags & BF_BOTTOM) ? 1 : 0);
  const int64_t topEnd = r.right - ((flags & BF_RIGHT) ? 1 : 0);
  if (flags & BF_LEFT) Fill(t, r.left, r.top, r.left + 1, leftEnd, c.topLeft);
  if (flags & BF_TOP) Fill(t, r.left, r.top, topEnd, r.top + 1, c.topLeft);
  if (flags & BF_RIGHT) Fill(t, r.right - 1, r.top, r.right, r.bottom, c.bottomRight);
  if (flags & BF_BOTTOM) Fill(t, r.left, r.bottom - 1, r.right, r.bottom, c.bottomRight);
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_RIGHT) --r.right;
  if (flags & BF_BOTTOM) --r.bottom;
}

}  // namespace

// The outer line lies on the rectangle, the inner one inside it (on the
// rectangle when there is no outer line). When both the raised and the
// sunken bit of one line are given, raised wins. BF_MIDDLE fills what is
// left inside with the 3D face colour; BF_ADJUST hands that rectangle back.
BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
  DCObj* dc = LookupDC(hdc);
  if (!dc || !rect) return FALSE;
  DrawTarget t;
  if (!TargetOf(*dc, &t)) return FALSE;
  Box r{int64_t(rect->left) + t.origin.x, int64_t(rect->top) + t.origin.y,
        int64_t(rect->right) + t.origin.x, int64_t(rect->bottom) + t.origin.y};
  NoteDrawn(t, Rect64{r.left, r.top, r.right, r.bottom});  // every line lies inside the rectangle
  if (edge & BDR_OUTER) DrawBorder(t, r, ColorsFor(true, edge & BDR_RAISEDOUTER, flags), flags);
  if (edge & BDR_INNER) DrawBorder(t, r, ColorsFor(false, edge & BDR_RAISEDINNER, flags), flags);
  if (flags & BF_MIDDLE) Fill(t, r.left, r.top, r.right, r.bottom, COLOR_3DFACE);
  if (flags & BF_ADJUST)
    *rect = RECT{SaturatedCoord(r.left - t.origin.x), SaturatedCoord(r.top - t.origin.y),
                 SaturatedCoord(r.right - t.origin.x), SaturatedCoord(r.bottom - t.origin.y)};
  return TRUE;
}

namespace pv {

bool DrawEdgeRows(HDC hdc, const RECT& rect, UINT edge, int width, int top, int bottom) {
  DCObj* dc = LookupDC(hdc);
  DrawTarget t;
  if (!dc || width < 1 || width > 64 || !TargetOf(*dc, &t) || t.surf->bpp() != 32) return false;
  const int64_t L = int64_t(rect.left) + t.origin.x, T = int64_t(rect.top) + t.origin.y;
  const int64_t R = int64_t(rect.right) + t.origin.x, B = int64_t(rect.bottom) + t.origin.y;
  if (L < t.clip.left || T < t.clip.top || R > t.clip.right || B > t.clip.bottom) return false;
  // Each line's rings, outer first, as pixels; the rings lie apart from
  // one another only when the rectangle holds them all with a pixel to spare.
  uint32_t tl[128], br[128];
  int64_t n = 0;
  for (const bool outer : {true, false}) {
    if (!(edge & (outer ? BDR_OUTER : BDR_INNER))) continue;
    const EdgeColors c = ColorsFor(outer, edge & (outer ? BDR_RAISEDOUTER : BDR_RAISEDINNER), 0);
    const uint32_t a = ToPixel(GetSysColor(c.topLeft) & 0xFFFFFF), b = ToPixel(GetSysColor(c.bottomRight) & 0xFFFFFF);
    for (int k = 0; k < width; ++k, ++n) tl[n] = a, br[n] = b;
  }
  if (n == 0 || R - L <= 2 * n || B - T <= 2 * n) return false;
  const int64_t y0 = std::max<int64_t>(int64_t(top) + t.origin.y, T);
  const int64_t y1 = std::min<int64_t>(int64_t(bottom) + t.origin.y, B);
  // Ring k's lines, as DrawEdge draws them: left [T+k, B-k-1) and top
  // [L+k, R-k-1) in the top-left colour; right [T+k, B-k) and bottom
  // [L+k, R-k) in the bottom-right colour.
  // A row below the rings' top lines and above their bottom ones holds
  // only their left and right lines.
  auto sides = [&](uint32_t* row, int64_t rings) {
    for (int64_t k = 0; k < rings; ++k) row[L + k] = tl[k], row[R - 1 - k] = br[k];
  };
  auto ringRow = [&](int64_t y) {
    uint32_t* row = t.surf->row32(int(y));
    const int64_t j = std::min(y - T, B - 1 - y);  // the ring whose top or bottom line this row holds
    if (j >= n) return sides(row, n);
    // The rings outside ring j show their left and right lines; ring j's
    // line runs from L + j to R - j, its last pixel the right line's.
    sides(row, j);
    const uint32_t line = y - T == j ? tl[j] : br[j];
    for (int64_t x = L + j; x < R - j - 1; ++x) row[x] = line;
    row[R - j - 1] = br[j];
  };
  // The rows between the top and bottom lines (nearly all) in a loop of
  // their own; two rings (one pixel of a raised or sunken edge) unrolled.
  const int64_t middleTop = std::clamp(T + n, y0, std::max(y0, y1));
  const int64_t middleBottom = std::clamp(B - n, middleTop, std::max(middleTop, y1));
  for (int64_t y = y0; y < middleTop; ++y) ringRow(y);
  if (middleTop < middleBottom) {
    const ptrdiff_t step = t.surf->step() / 4;
    uint32_t* row = t.surf->row32(int(middleTop));
    if (n == 2) {
      const uint32_t a0 = tl[0], a1 = tl[1], b0 = br[0], b1 = br[1];
      for (int64_t y = middleTop; y < middleBottom; ++y, row += step)
        row[L] = a0, row[L + 1] = a1, row[R - 1] = b0, row[R - 2] = b1;
    } else {
      for (int64_t y = middleTop; y < middleBottom; ++y, row += step) sides(row, n);
    }
  }
  for (int64_t y = middleBottom; y < y1; ++y) ringRow(y);
  if (y0 < y1) NoteDrawn(t, Rect64{L, y0, R, y1});
  return true;
}

}  // namespace pv

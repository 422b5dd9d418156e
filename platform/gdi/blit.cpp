// BitBlt, StretchBlt and PatBlt: handles are resolved, rectangles put into
// surface coordinates and clipped (in 64-bit arithmetic, so no input can
// overflow), the DC's colours and brush turned into a blit description, and
// the raster kernels paint it.
//
// Rules shared by the three calls:
// - Only bits 16..23 of the code (the operation) are used. An operation
//   that reads no source ignores the source DC, which may then be 0.
// - Negative extents are normalised: the rectangle extends to the left of
//   (or above) the given point, for destination and source alike.
// - The destination is clipped to its DC's clip rectangle. Destination
//   pixels whose source pixel lies outside the source surface are left as
//   they are.
// - Monochrome source onto colour destination: 0 bits take the
//   destination's text colour, 1 bits its background colour. Colour source
//   onto monochrome destination: pixels equal to the source's background
//   colour become 1 (white), all others 0.
// - A null brush paints nothing: an operation that reads the pattern leaves
//   the destination as it is (and the call succeeds).
#include <algorithm>
#include <vector>

#include "platform/gdi/raster.h"

namespace pv {
namespace {

struct Rect64 {
  int64_t l, t, r, b;
};

bool Clip64(Rect64* r, const RECT& c) {
  r->l = std::max<int64_t>(r->l, c.left);
  r->t = std::max<int64_t>(r->t, c.top);
  r->r = std::min<int64_t>(r->r, c.right);
  r->b = std::min<int64_t>(r->b, c.bottom);
  return r->l < r->r && r->t < r->b;
}

RECT ToRect(const Rect64& r) { return RECT{LONG(r.l), LONG(r.t), LONG(r.r), LONG(r.b)}; }

// Pattern origins matter only modulo the pattern size (at most 8).
constexpr int64_t kOriginPeriod = 840;  // a multiple of 1..8

bool PatternOf(const DCObj& dc, const DrawTarget& t, BlitPattern* out) {
  const BrushObj* b = LookupBrush(dc.brush);
  if (!b) return false;
  const POINT org{LONG((int64_t(t.origin.x) + dc.brushOrg.x) % kOriginPeriod),
                  LONG((int64_t(t.origin.y) + dc.brushOrg.y) % kOriginPeriod)};
  return MakeBlitPattern(*b, t.surf->mono(), org, PaintColor(dc.textColor), PaintColor(dc.bkColor),
                         out);
}

// The conversion colours for a source of another format.
void SetConversion(BlitSpec* sp, const DCObj& dst, const DCObj& src) {
  if (sp->src->mono() == sp->dst->mono()) return;
  if (sp->dst->mono()) {
    sp->srcBack = ToPixel(PaintColor(src.bkColor));
  } else {
    sp->monoFore = ToPixel(PaintColor(dst.textColor));
    sp->monoBack = ToPixel(PaintColor(dst.bkColor));
  }
}

// Normalises one axis of a pair of rectangles that share an extent.
void Normalise(int64_t* pos, int64_t* srcPos, int64_t* extent) {
  if (*extent < 0) {
    *pos += *extent;
    *srcPos += *extent;
    *extent = -*extent;
  }
}

// Source column (or row) of each destination column of [from, to) for a
// destination span starting at dst0 of extent dstLen mapped onto a source
// span at src0 of extent srcLen; trims the ends that map outside [0, limit).
// Nearest neighbour: destination i takes source floor(i * srcLen / dstLen),
// counted from the other end when mirrored.
bool MapAxis(int64_t from, int64_t to, int64_t dst0, int64_t dstLen, int64_t src0, int64_t srcLen,
             bool mirror, int limit, std::vector<int>* map, int64_t* first) {
  auto at = [&](int64_t x) {
    const int64_t j = (x - dst0) * srcLen / dstLen;
    return src0 + (mirror ? srcLen - 1 - j : j);
  };
  auto inside = [&](int64_t x) {
    const int64_t s = at(x);
    return s >= 0 && s < limit;
  };
  while (from < to && !inside(from)) ++from;
  while (to > from && !inside(to - 1)) --to;
  if (from >= to) return false;
  map->resize(size_t(to - from));
  for (int64_t x = from; x < to; ++x) (*map)[size_t(x - from)] = int(at(x));
  *first = from;
  return true;
}

}  // namespace
}  // namespace pv

using namespace pv;

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD rop) {
  const uint8_t rop3 = uint8_t(rop >> 16);
  DCObj* dc = LookupDC(dst);
  DrawTarget dt;
  if (!dc || !TargetOf(*dc, &dt)) return FALSE;
  const bool useSource = RopUsesSource(rop3);
  DCObj* sdc = nullptr;
  DrawTarget st{};
  if (useSource && (!(sdc = LookupDC(src)) || !TargetOf(*sdc, &st))) return FALSE;

  int64_t X = int64_t(x) + dt.origin.x, Y = int64_t(y) + dt.origin.y;
  int64_t SX = useSource ? int64_t(x1) + st.origin.x : 0;
  int64_t SY = useSource ? int64_t(y1) + st.origin.y : 0;
  int64_t W = cx, H = cy;
  Normalise(&X, &SX, &W);
  Normalise(&Y, &SY, &H);
  Rect64 r{X, Y, X + W, Y + H};
  if (!Clip64(&r, dt.clip)) return TRUE;

  BlitSpec sp;
  sp.dst = dt.surf;
  sp.rop3 = rop3;
  if (useSource) {
    const int64_t dx = SX - X, dy = SY - Y;
    // Keep only destination pixels whose source pixel exists.
    r.l = std::max(r.l, -dx);
    r.t = std::max(r.t, -dy);
    r.r = std::min(r.r, st.surf->width() - dx);
    r.b = std::min(r.b, st.surf->height() - dy);
    if (r.l >= r.r || r.t >= r.b) return TRUE;
    sp.src = st.surf;
    sp.dx = int(dx);
    sp.dy = int(dy);
    SetConversion(&sp, *dc, *sdc);
  }
  sp.rect = ToRect(r);
  BlitPattern pat;
  if (RopUsesPattern(rop3)) {
    if (!PatternOf(*dc, dt, &pat)) return TRUE;
    sp.pattern = &pat;
  }
  Blit(sp);
  return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int cx, int cy, DWORD rop) {
  const uint8_t rop3 = uint8_t(rop >> 16);
  if (RopUsesSource(rop3)) return FALSE;
  DCObj* dc = LookupDC(hdc);
  DrawTarget dt;
  if (!dc || !TargetOf(*dc, &dt)) return FALSE;
  int64_t X = int64_t(x) + dt.origin.x, Y = int64_t(y) + dt.origin.y, W = cx, H = cy;
  int64_t unused = 0;
  Normalise(&X, &unused, &W);
  Normalise(&Y, &unused, &H);
  Rect64 r{X, Y, X + W, Y + H};
  if (!Clip64(&r, dt.clip)) return TRUE;
  BlitSpec sp;
  sp.dst = dt.surf;
  sp.rect = ToRect(r);
  sp.rop3 = rop3;
  BlitPattern pat;
  if (RopUsesPattern(rop3)) {
    if (!PatternOf(*dc, dt, &pat)) return TRUE;
    sp.pattern = &pat;
  }
  Blit(sp);
  return TRUE;
}

BOOL StretchBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1,
                DWORD rop) {
  if (cx == cx1 && cy == cy1) return BitBlt(dst, x, y, cx, cy, src, x1, y1, rop);
  const uint8_t rop3 = uint8_t(rop >> 16);
  if (!RopUsesSource(rop3)) return PatBlt(dst, x, y, cx, cy, rop);
  DCObj* dc = LookupDC(dst);
  DCObj* sdc = LookupDC(src);
  DrawTarget dt, st;
  if (!dc || !TargetOf(*dc, &dt) || !sdc || !TargetOf(*sdc, &st)) return FALSE;
  if (cx == 0 || cy == 0) return TRUE;     // nothing to paint
  if (cx1 == 0 || cy1 == 0) return FALSE;  // nothing to sample

  const int64_t X = int64_t(x) + dt.origin.x, Y = int64_t(y) + dt.origin.y;
  const int64_t DX0 = cx < 0 ? X + cx : X, DY0 = cy < 0 ? Y + cy : Y;
  const int64_t DW = cx < 0 ? -int64_t(cx) : cx, DH = cy < 0 ? -int64_t(cy) : cy;
  const int64_t SX = int64_t(x1) + st.origin.x, SY = int64_t(y1) + st.origin.y;
  const int64_t SX0 = cx1 < 0 ? SX + cx1 : SX, SY0 = cy1 < 0 ? SY + cy1 : SY;
  const int64_t SW = cx1 < 0 ? -int64_t(cx1) : cx1, SH = cy1 < 0 ? -int64_t(cy1) : cy1;
  Rect64 r{DX0, DY0, DX0 + DW, DY0 + DH};
  if (!Clip64(&r, dt.clip)) return TRUE;

  static thread_local std::vector<int> xmap, ymap;
  int64_t left = 0, top = 0;
  if (!MapAxis(r.l, r.r, DX0, DW, SX0, SW, (cx < 0) != (cx1 < 0), st.surf->width(), &xmap, &left) ||
      !MapAxis(r.t, r.b, DY0, DH, SY0, SH, (cy < 0) != (cy1 < 0), st.surf->height(), &ymap, &top))
    return TRUE;

  StretchSpec sp;
  sp.blit.dst = dt.surf;
  sp.blit.src = st.surf;
  sp.blit.rect = RECT{LONG(left), LONG(top), LONG(left + int64_t(xmap.size())),
                      LONG(top + int64_t(ymap.size()))};
  sp.blit.rop3 = rop3;
  SetConversion(&sp.blit, *dc, *sdc);
  BlitPattern pat;
  if (RopUsesPattern(rop3)) {
    if (!PatternOf(*dc, dt, &pat)) return TRUE;
    sp.blit.pattern = &pat;
  }
  sp.xmap = xmap.data();
  sp.ymap = ymap.data();
  StretchBlit(sp);
  return TRUE;
}

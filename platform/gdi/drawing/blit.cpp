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
#include <array>
#include <cstring>
#include <vector>

#include "platform/gdi/drawing/clip.h"
#include "platform/gdi/raster/raster.h"

namespace pv {
namespace {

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

// Whether the axis arithmetic below fits 64 bits: offsets are below the
// destination extent, so with both extents under 2^30 every product does.
bool Fits64(int64_t dstLen, int64_t srcLen) { return dstLen < (int64_t(1) << 30) && srcLen < (int64_t(1) << 30); }

// The source index destination offset k takes (growing) or keeps (shrinking),
// as MapAxis below describes, in the arithmetic type T.
template <typename T>
int64_t SourceIndex(int64_t k, int64_t dstLen, int64_t srcLen) {
  const T kk = k, dl = dstLen, sl = srcLen;
  return int64_t(dl >= sl ? ((2 * kk + 1) * sl - 1) / (2 * dl) : (2 * sl * (kk + 1) - dl) / (2 * dl));
}

// Source column (or row) of each destination column of [from, to) for a
// destination span starting at dst0 of extent dstLen mapped onto a source
// span at src0 of extent srcLen; trims the ends that map outside [0, limit).
// Nearest neighbour, counted from the other end when mirrored. Growing,
// destination k takes the source pixel under its centre, the lower one on a
// boundary: ceil((2k + 1) * srcLen / (2 * dstLen)) - 1. Shrinking, source i
// falls to the destination pixel under its centre (the same rule the other
// way) and each destination pixel keeps the last source pixel that falls to
// it: floor((2 * srcLen * (k + 1) - dstLen) / (2 * dstLen)). Wine 8.0 maps
// alike, pixel for pixel (the differential suite).
bool MapAxis(int64_t from, int64_t to, int64_t dst0, int64_t dstLen, int64_t src0, int64_t srcLen,
             bool mirror, int limit, std::vector<int>* map, int64_t* first) {
  // A 33-bit offset times a 33-bit extent, doubled, needs 128 bits; extents
  // below 2^30 (every real one) fit 64, whose division is far cheaper.
  const bool narrow = Fits64(dstLen, srcLen);
  auto at = [&](int64_t x) {
    const int64_t k = x - dst0;
    const int64_t j = narrow ? SourceIndex<int64_t>(k, dstLen, srcLen) : SourceIndex<__int128>(k, dstLen, srcLen);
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

// The source pixels each destination pixel of a mapped axis stands for, as
// an inclusive range in source coordinates: the one it takes when the axis
// grows or keeps its size, else every source pixel whose centre falls to
// it (the kept one is the group's last). map[k] is destination first + k.
std::vector<std::pair<int, int>> AxisGroups(const std::vector<int>& map, int64_t first, int64_t dst0,
                                            int64_t dstLen, int64_t srcLen, bool mirror, int limit) {
  std::vector<std::pair<int, int>> groups(map.size());
  const bool narrow = Fits64(dstLen, srcLen);
  for (size_t k = 0; k < map.size(); ++k) {
    int lo = map[k], hi = map[k];
    if (dstLen < srcLen) {
      // The group's other end is one past the previous destination pixel's
      // kept pixel (the axis' start for the first).
      const int64_t prev = first + int64_t(k) - dst0 - 1;
      auto kept = [&](int64_t d) {  // the source pixel destination d keeps
        return narrow ? SourceIndex<int64_t>(d, dstLen, srcLen) : SourceIndex<__int128>(d, dstLen, srcLen);
      };
      const int64_t before = prev < 0 ? -1 : kept(prev);
      const int64_t span = kept(prev + 1) - before;  // pixels in the group
      const int64_t far = mirror ? int64_t(map[k]) + span - 1 : int64_t(map[k]) - span + 1;
      lo = int(std::clamp<int64_t>(std::min<int64_t>(far, map[k]), 0, limit - 1));
      hi = int(std::clamp<int64_t>(std::max<int64_t>(far, map[k]), 0, limit - 1));
    }
    groups[k] = {lo, hi};
  }
  return groups;
}

// The DC a blit draws into or reads from with its target; null when the
// handle names no DC or the DC has nothing to draw into.
DCObj* OpenDC(HDC h, DrawTarget* t) {
  DCObj* dc = LookupDC(h);
  return dc && TargetOf(*dc, t) ? dc : nullptr;
}

// The rectangle at logical (x, y) of extent (cx, cy), normalised (a
// negative extent reaches left of or above the point) and in surface
// coordinates. Source and destination normalise alike, so the offset
// between them stays as given.
Rect64 SurfaceRect(POINT origin, int x, int y, int cx, int cy) {
  const int64_t w = cx, h = cy;
  return MovedRect(origin, w < 0 ? x + w : x, h < 0 ? y + h : y, w < 0 ? -w : w, h < 0 ? -h : h);
}

// StretchBlt's rectangle at (x, y) of extent (cx, cy): a negative extent
// reaches left of or above the point and includes it, so (w - 1, -w)
// mirrors the span 0 to w - 1, as on the platform (Wine 8.0 agrees).
Rect64 StretchRect(POINT origin, int x, int y, int cx, int cy) {
  const int64_t w = cx, h = cy;
  const int64_t left = w < 0 ? int64_t(x) + w + 1 : x, top = h < 0 ? int64_t(y) + h + 1 : y;
  return Rect64{left + origin.x, top + origin.y, left + origin.x + (w < 0 ? -w : w),
                top + origin.y + (h < 0 ? -h : h)};
}

// A plain colour copy scaled by whole factors on both axes, the pictures'
// common case (a 16-pixel picture shown at the desktop scale): d and s are
// the destination and source rectangles in surface coordinates, neither
// mirrored, d wholly inside the clip and s inside the source. Growing, each
// source pixel becomes a block of nx by ny; shrinking, each destination pixel
// is the AND of its block, as the reduction below makes it. The same pixels
// as the general path; false where it does not apply.
bool StretchByWholeFactors(const DrawTarget& dt, const DrawTarget& st, const Rect64& d, const Rect64& s) {
  Surface& to = *dt.surf;
  const Surface& from = *st.surf;
  if (&to == &from || to.mono() || from.mono()) return false;
  if (d.left < dt.clip.left || d.top < dt.clip.top || d.right > dt.clip.right || d.bottom > dt.clip.bottom)
    return false;
  if (s.left < 0 || s.top < 0 || s.right > from.width() || s.bottom > from.height()) return false;
  const int dw = int(d.right - d.left), dh = int(d.bottom - d.top);
  const int sw = int(s.right - s.left), sh = int(s.bottom - s.top);
  const int x0 = int(d.left), y0 = int(d.top), sx0 = int(s.left), sy0 = int(s.top);
  if (dw >= sw && dh >= sh && dw % sw == 0 && dh % sh == 0) {
    const int nx = dw / sw, ny = dh / sh;
    for (int j = 0; j < sh; ++j) {
      const uint32_t* __restrict in = from.row32(sy0 + j) + sx0;
      uint32_t* __restrict out = to.row32(y0 + j * ny) + x0;
      switch (nx) {
        case 1: std::memcpy(out, in, size_t(sw) * 4); break;
        case 2:
          for (int i = 0; i < sw; ++i) out[2 * i] = out[2 * i + 1] = in[i];
          break;
        case 3:
          for (int i = 0; i < sw; ++i) out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = in[i];
          break;
        default:
          for (int i = 0; i < sw; ++i)
            for (int k = 0; k < nx; ++k) out[i * nx + k] = in[i];
      }
      for (int k = 1; k < ny; ++k) std::memcpy(to.row32(y0 + j * ny + k) + x0, out, size_t(dw) * 4);
    }
    return true;
  }
  if (dw <= sw && dh <= sh && sw % dw == 0 && sh % dh == 0) {
    const int nx = sw / dw, ny = sh / dh;
    // Each block's rows ANDed column by column (whole rows at a time), then
    // its columns.
    static thread_local std::vector<uint32_t> columns;
    columns.resize(size_t(sw));
    uint32_t* __restrict acc = columns.data();
    for (int j = 0; j < dh; ++j) {
      const uint32_t* __restrict first = from.row32(sy0 + j * ny) + sx0;
      std::memcpy(acc, first, size_t(sw) * 4);
      for (int k = 1; k < ny; ++k) {
        const uint32_t* __restrict in = from.row32(sy0 + j * ny + k) + sx0;
        for (int x = 0; x < sw; ++x) acc[x] &= in[x];
      }
      uint32_t* __restrict out = to.row32(y0 + j) + x0;
      constexpr uint32_t kRgb = 0xFFFFFFu;  // the reduction keeps no alpha
      switch (nx) {
        case 1:
          for (int i = 0; i < dw; ++i) out[i] = acc[i] & kRgb;
          break;
        case 2:
          for (int i = 0; i < dw; ++i) out[i] = acc[2 * i] & acc[2 * i + 1] & kRgb;
          break;
        case 3:
          for (int i = 0; i < dw; ++i) out[i] = acc[3 * i] & acc[3 * i + 1] & acc[3 * i + 2] & kRgb;
          break;
        default:
          for (int i = 0; i < dw; ++i) {
            uint32_t v = kRgb;
            for (int m = 0; m < nx; ++m) v &= acc[i * nx + m];
            out[i] = v;
          }
      }
    }
    return true;
  }
  return false;
}

// Paints a blit whose rectangle and source are set, with the DC's brush as
// the pattern when the operation reads one (a null brush paints nothing).
void PaintBlit(BlitSpec* sp, const DCObj& dc, const DrawTarget& dt) {
  BlitPattern pat;
  if (RopUsesPattern(sp->rop3)) {
    if (!PatternOf(dc, dt, &pat)) return;
    sp->pattern = &pat;
  }
  Blit(*sp);
  NoteDrawn(dt, sp->rect);
}

}  // namespace
}  // namespace pv

using namespace pv;

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD rop) {
  const uint8_t rop3 = uint8_t(rop >> 16);
  DrawTarget dt, st{};
  DCObj* dc = OpenDC(dst, &dt);
  if (!dc) return FALSE;
  const bool useSource = RopUsesSource(rop3);
  DCObj* sdc = useSource ? OpenDC(src, &st) : nullptr;
  if (useSource && !sdc) return FALSE;

  Rect64 r = SurfaceRect(dt.origin, x, y, cx, cy);
  if (!Intersect(&r, dt.clip)) return TRUE;

  BlitSpec sp;
  sp.dst = dt.surf;
  sp.rop3 = rop3;
  if (useSource) {
    // Source pixel = destination pixel + (dx, dy), in surface coordinates.
    const int64_t dx = (int64_t(x1) + st.origin.x) - (int64_t(x) + dt.origin.x);
    const int64_t dy = (int64_t(y1) + st.origin.y) - (int64_t(y) + dt.origin.y);
    // Keep only destination pixels whose source pixel exists; what is left
    // lies in both surfaces, so the offsets fit 32 bits.
    if (!Intersect(&r, Rect64{-dx, -dy, st.surf->width() - dx, st.surf->height() - dy})) return TRUE;
    sp.src = st.surf;
    sp.dx = int(dx);
    sp.dy = int(dy);
    SetConversion(&sp, *dc, *sdc);
  }
  sp.rect = Narrow(r);
  PaintBlit(&sp, *dc, dt);
  return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int cx, int cy, DWORD rop) {
  const uint8_t rop3 = uint8_t(rop >> 16);
  if (RopUsesSource(rop3)) return FALSE;
  DrawTarget dt;
  DCObj* dc = OpenDC(hdc, &dt);
  if (!dc) return FALSE;
  Rect64 r = SurfaceRect(dt.origin, x, y, cx, cy);
  if (!Intersect(&r, dt.clip)) return TRUE;
  BlitSpec sp;
  sp.dst = dt.surf;
  sp.rect = Narrow(r);
  sp.rop3 = rop3;
  PaintBlit(&sp, *dc, dt);
  return TRUE;
}

BOOL StretchBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1,
                DWORD rop) {
  if (cx == cx1 && cy == cy1) return BitBlt(dst, x, y, cx, cy, src, x1, y1, rop);
  const uint8_t rop3 = uint8_t(rop >> 16);
  if (!RopUsesSource(rop3)) return PatBlt(dst, x, y, cx, cy, rop);
  DrawTarget dt, st;
  DCObj* dc = OpenDC(dst, &dt);
  DCObj* sdc = dc ? OpenDC(src, &st) : nullptr;
  if (!dc || !sdc) return FALSE;
  if (cx == 0 || cy == 0) return TRUE;     // nothing to paint
  if (cx1 == 0 || cy1 == 0) return FALSE;  // nothing to sample

  const Rect64 d = StretchRect(dt.origin, x, y, cx, cy), s = StretchRect(st.origin, x1, y1, cx1, cy1);
  Rect64 r = d;
  if (!Intersect(&r, dt.clip)) return TRUE;
  if (rop3 == uint8_t(SRCCOPY >> 16) && cx > 0 && cy > 0 && cx1 > 0 && cy1 > 0 && FastPathsEnabled() &&
      StretchByWholeFactors(dt, st, d, s)) {
    NoteDrawn(dt, d);
    return TRUE;
  }

  static thread_local std::vector<int> xmap, ymap;
  int64_t left = 0, top = 0;
  if (!MapAxis(r.left, r.right, d.left, d.right - d.left, s.left, s.right - s.left, (cx < 0) != (cx1 < 0),
               st.surf->width(), &xmap, &left) ||
      !MapAxis(r.top, r.bottom, d.top, d.bottom - d.top, s.top, s.bottom - s.top, (cy < 0) != (cy1 < 0),
               st.surf->height(), &ymap, &top))
    return TRUE;

  // Shrinking, the platform's default stretch mode (BLACKONWHITE) ANDs the
  // eliminated source pixels into the one kept: the source is first reduced
  // to one pixel per destination pixel, each the AND of its group.
  const bool shrinks = d.right - d.left < s.right - s.left || d.bottom - d.top < s.bottom - s.top;
  static thread_local Surface reduced;
  const Surface* source = st.surf;
  if (shrinks) {
    const auto xg = AxisGroups(xmap, left, d.left, d.right - d.left, s.right - s.left, (cx < 0) != (cx1 < 0),
                               st.surf->width());
    const auto yg = AxisGroups(ymap, top, d.top, d.bottom - d.top, s.bottom - s.top, (cy < 0) != (cy1 < 0),
                               st.surf->height());
    // A colour reduction writes every pixel; a monochrome one goes bit by bit.
    if (!reduced.Allocate(int(xmap.size()), int(ymap.size()), st.surf->bpp(), st.surf->mono())) return FALSE;
    // The source columns the groups cover, first and last.
    std::array<int, 2> columns{xg.front().first, xg.front().second};
    for (const auto& g : xg) columns = {std::min(columns[0], g.first), std::max(columns[1], g.second)};
    static thread_local std::vector<uint32_t> columnAnd;
    columnAnd.resize(size_t(columns[1] - columns[0] + 1));  // set for each row below
    for (size_t j = 0; j < yg.size(); ++j) {
      if (st.surf->mono()) {
        for (size_t i = 0; i < xg.size(); ++i) {
          uint32_t v = 0xFFFFFFFFu;
          for (int y = yg[j].first; y <= yg[j].second; ++y)
            for (int x = xg[i].first; x <= xg[i].second; ++x) v &= st.surf->Get(x, y);
          reduced.Put(int(i), int(j), v);
        }
        continue;
      }
      // Colour sources a row of groups at a time: the group's rows ANDed
      // column by column first, then each group's columns of that.
      const int x0 = columns[0];
      std::fill(columnAnd.begin(), columnAnd.end(), 0xFFFFFFFFu);
      uint32_t* acc = columnAnd.data();
      for (int y = yg[j].first; y <= yg[j].second; ++y) {
        const uint32_t* in = st.surf->row32(y) + x0;
        for (size_t x = 0; x < columnAnd.size(); ++x) acc[x] &= in[x];
      }
      uint32_t* out = reduced.row32(int(j));
      for (size_t i = 0; i < xg.size(); ++i) {
        uint32_t v = 0xFFFFFFu;  // as Put stores it
        for (int x = xg[i].first; x <= xg[i].second; ++x) v &= acc[x - x0];
        out[i] = v;
      }
    }
    for (size_t i = 0; i < xmap.size(); ++i) xmap[i] = int(i);
    for (size_t j = 0; j < ymap.size(); ++j) ymap[j] = int(j);
    source = &reduced;
  }

  StretchSpec sp;
  sp.blit.dst = dt.surf;
  sp.blit.src = source;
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
  NoteDrawn(dt, sp.blit.rect);
  return TRUE;
}

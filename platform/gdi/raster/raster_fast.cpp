// The specialised blit routines, their one table keyed by (destination
// format, source format, operation), and the switch that turns them all off.
// A routine may still decline a blit (a patterned brush, a row that overlaps
// its own source, a very wide monochrome row) and leave it to the general
// routine; every routine paints exactly what the general routine paints.
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/raster/raster_fast.h"
#include "platform/gdi/raster/raster_general.h"

namespace pv {
namespace raster {
namespace {

// The rows of a blit as pointers to the start of the first row visited
// and the steps between rows (negative when visiting bottom-up, which the
// same surface needs when the source lies above the destination). Kept in
// locals so that stores into pixels never force the description to be read
// again.
struct RowCursor {
  uint8_t* d;
  const uint8_t* s;
  ptrdiff_t dStep, sStep;
  int rows;
  void Next() {
    d += dStep;
    s += sStep;
  }
};

inline RowCursor Cursor(const BlitSpec& sp) {
  const bool up = sp.src == sp.dst && sp.dy < 0;
  const int y = up ? sp.rect.bottom - 1 : sp.rect.top;
  RowCursor c;
  c.d = sp.dst->row(y);
  c.dStep = up ? -sp.dst->step() : sp.dst->step();
  c.s = sp.src ? sp.src->row(y + sp.dy) : nullptr;
  c.sStep = !sp.src ? 0 : up ? -sp.src->step() : sp.src->step();
  c.rows = sp.rect.bottom - sp.rect.top;
  return c;
}

inline uint32_t* Px(uint8_t* row, int x) { return reinterpret_cast<uint32_t*>(row) + x; }
inline const uint32_t* Px(const uint8_t* row, int x) { return reinterpret_cast<const uint32_t*>(row) + x; }

inline bool OverlapsOwnRow(const BlitSpec& sp) { return sp.src == sp.dst && sp.dy == 0 && sp.dx != 0; }

// ---- colour destination ---------------------------------------------------

bool CopyColour(const BlitSpec& sp) {
  const int x0 = sp.rect.left, sx0 = x0 + sp.dx;
  const size_t n = size_t(sp.rect.right - x0);
  RowCursor c = Cursor(sp);
  if (sp.src == sp.dst) {
    for (; c.rows > 0; --c.rows, c.Next()) std::memmove(Px(c.d, x0), Px(c.s, sx0), n * 4);
    return true;
  }
  for (; c.rows > 0; --c.rows, c.Next()) CopyRow32(Px(c.d, x0), Px(c.s, sx0), n);
  return true;
}

template <unsigned R>
bool SourceOpColour(const BlitSpec& sp) {
  if (OverlapsOwnRow(sp)) return false;
  const int x0 = sp.rect.left, sx0 = x0 + sp.dx;
  const size_t n = size_t(sp.rect.right - x0);
  for (RowCursor c = Cursor(sp); c.rows > 0; --c.rows, c.Next()) {
    uint32_t* d = Px(c.d, x0);
    RopRowColour<R>(d, Px(c.s, sx0), d, n);
  }
  return true;
}

bool FillColour(const BlitSpec& sp, uint32_t v) {
  const int x0 = sp.rect.left;
  FillRows32(sp.dst->row(sp.rect.top), sp.dst->pitch(), sp.rect.bottom - sp.rect.top, x0,
             size_t(sp.rect.right - x0), size_t(sp.dst->width()), v);
  return true;
}
bool BlacknessColour(const BlitSpec& sp) { return FillColour(sp, 0); }
bool WhitenessColour(const BlitSpec& sp) { return FillColour(sp, 0xFFFFFF); }
bool PatCopyColour(const BlitSpec& sp) {
  if (!sp.pattern || !sp.pattern->solid) return false;
  return FillColour(sp, sp.pattern->color & 0xFFFFFF);
}

template <unsigned R>
bool DestOpColour(const BlitSpec& sp, uint32_t v) {
  const int x0 = sp.rect.left;
  const size_t n = size_t(sp.rect.right - x0);
  for (RowCursor c = Cursor(sp); c.rows > 0; --c.rows, c.Next()) {
    uint32_t* d = Px(c.d, x0);
    for (size_t i = 0; i < n; ++i) d[i] = RopEval<R>(v, v, d[i]) & 0xFFFFFFu;
  }
  return true;
}
bool DstInvertColour(const BlitSpec& sp) { return DestOpColour<Rop3(DSTINVERT)>(sp, 0); }
bool PatInvertColour(const BlitSpec& sp) {
  if (!sp.pattern || !sp.pattern->solid) return false;
  return DestOpColour<Rop3(PATINVERT)>(sp, sp.pattern->color);
}

template <class Op>
bool MonoSourceColour(const BlitSpec& sp) {
  const int x0 = sp.rect.left, n = sp.rect.right - x0;
  const int64_t sx0 = int64_t(x0) + sp.dx;
  const uint32_t fore = sp.monoFore, back = sp.monoBack;
#if defined(__SSE2__)
  // Source runs that start on a byte: whole bytes through vectors, the
  // last few bits one by one.
  if ((sx0 & 7) == 0) {
    const int bytes = n >> 3, tail = n & 7;
    const uint32_t x = fore ^ back;
    const ExpandColours colours(fore, back);
    for (RowCursor c = Cursor(sp); c.rows > 0; --c.rows, c.Next()) {
      uint32_t* d = Px(c.d, x0);
      const uint8_t* p = c.s + (sx0 >> 3);
      ExpandWholeBytes<Op>(colours, d, p, bytes);
      if (tail) {
        const uint32_t b = p[bytes];
        uint32_t* t = d + bytes * 8;
        for (int k = 0; k < tail; ++k)
          t[k] = Op::Apply(t[k], fore ^ (x & (0u - ((b >> (7 - k)) & 1u))));
      }
    }
    return true;
  }
#endif
  for (RowCursor c = Cursor(sp); c.rows > 0; --c.rows, c.Next())
    ExpandBits<Op>(Px(c.d, x0), c.s, sx0, n, fore, back);
  return true;
}

// ---- monochrome destination -----------------------------------------------

bool CopyMono(const BlitSpec& sp) {
  const int x0 = sp.rect.left, x1 = sp.rect.right;
  if (sp.src == sp.dst && sp.dy == 0) return false;
  const bool aligned = ((x0 + sp.dx) & 7) == (x0 & 7);
  if (!aligned && x1 - x0 > kChunk) return false;
  Scratch& sc = ThreadScratch();
  const int64_t sx0 = int64_t(x0) + sp.dx;
  for (RowCursor c = Cursor(sp); c.rows > 0; --c.rows, c.Next()) {
    if (aligned) {
      CopyMonoRow(c.d, x0, x1, c.s + (sx0 >> 3));
    } else {
      FetchBits(c.s, sx0, x1 - x0, sc.srcBits, x0 & 7);
      CopyMonoRow(c.d, x0, x1, sc.srcBits);
    }
  }
  return true;
}

// Rows of N bytes (at most 8) with the source in line: each row is one
// word read, combined and written back through the edge masks.
static_assert(std::endian::native == std::endian::little, "rows are read as little-endian words");
template <unsigned R, size_t N>
void SourceOpMonoRows(RowCursor c, int x0, int x1, int64_t sx0) {
  uint64_t keep = 0;  // destination bits outside [x0, x1), byte 0 lowest
  keep |= uint64_t(uint8_t(~LeadMask(x0)));
  keep |= uint64_t(uint8_t(~TailMask(x1))) << (8 * (N - 1));
  if constexpr (N == 1) keep = uint8_t(~(LeadMask(x0) & TailMask(x1)));
  const size_t db = size_t(x0 >> 3), sb = size_t(sx0 >> 3);
  for (; c.rows > 0; --c.rows, c.Next()) {
    uint64_t d = 0, s = 0;
    std::memcpy(&d, c.d + db, N);
    std::memcpy(&s, c.s + sb, N);
    const uint64_t v = RopEval<R>(uint64_t(0), s, d);
    d = (v & ~keep) | (d & keep);
    std::memcpy(c.d + db, &d, N);
  }
}

// The operations of a monochrome source on a monochrome destination other
// than the copy: whole bytes when the source bits line up with the
// destination's (short rows as single words), else the bits shifted into
// line first.
template <unsigned R>
bool SourceOpMono(const BlitSpec& sp) {
  const int x0 = sp.rect.left, x1 = sp.rect.right;
  if (sp.src == sp.dst && sp.dy == 0) return false;
  const int64_t sx0 = int64_t(x0) + sp.dx;
  const bool aligned = (sx0 & 7) == (x0 & 7);
  if (aligned) {
    switch (((x1 - 1) >> 3) - (x0 >> 3) + 1) {
      case 1: SourceOpMonoRows<R, 1>(Cursor(sp), x0, x1, sx0); return true;
      case 2: SourceOpMonoRows<R, 2>(Cursor(sp), x0, x1, sx0); return true;
      case 3: SourceOpMonoRows<R, 3>(Cursor(sp), x0, x1, sx0); return true;
      case 4: SourceOpMonoRows<R, 4>(Cursor(sp), x0, x1, sx0); return true;
      case 5: SourceOpMonoRows<R, 5>(Cursor(sp), x0, x1, sx0); return true;
      case 6: SourceOpMonoRows<R, 6>(Cursor(sp), x0, x1, sx0); return true;
      case 7: SourceOpMonoRows<R, 7>(Cursor(sp), x0, x1, sx0); return true;
      case 8: SourceOpMonoRows<R, 8>(Cursor(sp), x0, x1, sx0); return true;
      default: break;
    }
  } else if (x1 - x0 > kChunk) {
    return false;
  }
  Scratch* sc = aligned ? nullptr : &ThreadScratch();
  for (RowCursor c = Cursor(sp); c.rows > 0; --c.rows, c.Next()) {
    const uint8_t* s = c.s + (sx0 >> 3);
    if (!aligned) {
      FetchBits(c.s, sx0, x1 - x0, sc->srcBits, x0 & 7);
      s = sc->srcBits;
    }
    RopMonoRow<R>(c.d, x0, x1, s);
  }
  return true;
}

bool ColourToMonoCopy(const BlitSpec& sp) {
  const int x0 = sp.rect.left, x1 = sp.rect.right;
  const int sx0 = x0 + sp.dx;
  const uint32_t back = sp.srcBack;
  for (RowCursor c = Cursor(sp); c.rows > 0; --c.rows, c.Next())
    PackEqualRow(c.d, x0, x1, Px(c.s, sx0), back);
  return true;
}

bool FillMono(const BlitSpec& sp, uint8_t v) {
  for (int y = sp.rect.top; y < sp.rect.bottom; ++y)
    FillMonoRow(sp.dst->row(y), sp.rect.left, sp.rect.right, v);
  return true;
}
bool BlacknessMono(const BlitSpec& sp) { return FillMono(sp, 0x00); }
bool WhitenessMono(const BlitSpec& sp) { return FillMono(sp, 0xFF); }
bool PatCopyMono(const BlitSpec& sp) {
  if (!sp.pattern || !sp.pattern->solid) return false;
  return FillMono(sp, uint8_t(sp.pattern->color));
}
bool DstInvertMono(const BlitSpec& sp) {
  for (int y = sp.rect.top; y < sp.rect.bottom; ++y)
    ApplyMonoRow(sp.dst->row(y), sp.rect.left, sp.rect.right, nullptr, nullptr, &RopRowMono<Rop3(DSTINVERT)>);
  return true;
}

// ---- the table --------------------------------------------------------------

#define PV_FAST_PATH(dest, source, op, routine) \
  FastPath { DestFormat::dest, SourceFormat::source, Rop3(op), &routine, #routine }

constexpr FastPath kFastPaths[] = {
    // colour destination
    PV_FAST_PATH(Colour, Colour, SRCCOPY, CopyColour),
    PV_FAST_PATH(Colour, Colour, SRCAND, SourceOpColour<Rop3(SRCAND)>),
    PV_FAST_PATH(Colour, Colour, SRCPAINT, SourceOpColour<Rop3(SRCPAINT)>),
    PV_FAST_PATH(Colour, Colour, SRCINVERT, SourceOpColour<Rop3(SRCINVERT)>),
    PV_FAST_PATH(Colour, Colour, NOTSRCCOPY, SourceOpColour<Rop3(NOTSRCCOPY)>),
    PV_FAST_PATH(Colour, Colour, SRCERASE, SourceOpColour<Rop3(SRCERASE)>),
    PV_FAST_PATH(Colour, Mono, SRCCOPY, MonoSourceColour<OpCopy>),
    PV_FAST_PATH(Colour, Mono, SRCAND, MonoSourceColour<OpAnd>),
    PV_FAST_PATH(Colour, Mono, 0x00220326, MonoSourceColour<OpAndNot>),  // DSna, a mask's inverse
    PV_FAST_PATH(Colour, Mono, SRCPAINT, MonoSourceColour<OpOr>),
    PV_FAST_PATH(Colour, Mono, SRCINVERT, MonoSourceColour<OpXor>),
    PV_FAST_PATH(Colour, None, BLACKNESS, BlacknessColour),
    PV_FAST_PATH(Colour, None, WHITENESS, WhitenessColour),
    PV_FAST_PATH(Colour, None, PATCOPY, PatCopyColour),
    PV_FAST_PATH(Colour, None, DSTINVERT, DstInvertColour),
    PV_FAST_PATH(Colour, None, PATINVERT, PatInvertColour),
    // monochrome destination
    PV_FAST_PATH(Mono, Mono, SRCCOPY, CopyMono),
    PV_FAST_PATH(Mono, Mono, NOTSRCCOPY, SourceOpMono<Rop3(NOTSRCCOPY)>),
    PV_FAST_PATH(Mono, Mono, SRCAND, SourceOpMono<Rop3(SRCAND)>),
    PV_FAST_PATH(Mono, Mono, SRCPAINT, SourceOpMono<Rop3(SRCPAINT)>),
    PV_FAST_PATH(Mono, Mono, SRCINVERT, SourceOpMono<Rop3(SRCINVERT)>),
    PV_FAST_PATH(Mono, Mono, SRCERASE, SourceOpMono<Rop3(SRCERASE)>),
    PV_FAST_PATH(Mono, Colour, SRCCOPY, ColourToMonoCopy),
    PV_FAST_PATH(Mono, None, BLACKNESS, BlacknessMono),
    PV_FAST_PATH(Mono, None, WHITENESS, WhitenessMono),
    PV_FAST_PATH(Mono, None, PATCOPY, PatCopyMono),
    PV_FAST_PATH(Mono, None, DSTINVERT, DstInvertMono),
};
#undef PV_FAST_PATH

constexpr size_t kSourceFormats = 3;

// Every key at most once, and a source format only where the operation
// reads the source (the dispatch files every other blit under None).
constexpr bool RowsAreConsistent() {
  for (size_t i = 0; i < std::size(kFastPaths); ++i) {
    const FastPath& a = kFastPaths[i];
    if (RopUsesSource(a.rop3) != (a.source != SourceFormat::None)) return false;
    for (size_t j = 0; j < i; ++j) {
      const FastPath& b = kFastPaths[j];
      if (a.dest == b.dest && a.source == b.source && a.rop3 == b.rop3) return false;
    }
  }
  return true;
}
static_assert(RowsAreConsistent(), "a key listed twice, or a source format the operation never reads");
static_assert(std::size(kFastPaths) < 255, "row numbers are bytes");

// The rows by key (row number + 1; 0: none): small, so that the look-up on
// every blit stays in cache.
struct FastIndex {
  uint8_t row[2][kSourceFormats][256] = {};  // [destination][source format][operation]
};
constexpr FastIndex MakeFastIndex() {
  FastIndex t{};
  for (size_t i = 0; i < std::size(kFastPaths); ++i) {
    const FastPath& p = kFastPaths[i];
    t.row[size_t(p.dest)][size_t(p.source)][p.rop3] = uint8_t(i + 1);
  }
  return t;
}
constexpr FastIndex kFastIndex = MakeFastIndex();

// PICTAVO_NO_FAST_PATHS set (to anything but "" or "0") at start-up sends
// every blit through the general routine.
bool OffByEnvironment() {
  const char* v = std::getenv("PICTAVO_NO_FAST_PATHS");
  return v && *v && std::strcmp(v, "0") != 0;
}
std::atomic<bool> gFastPathsEnabled{!OffByEnvironment()};

}  // namespace
}  // namespace raster

std::span<const FastPath> FastPaths() { return raster::kFastPaths; }

const FastPath* FindFastPath(DestFormat dest, SourceFormat source, uint8_t rop3) {
  const uint8_t i = raster::kFastIndex.row[size_t(dest)][size_t(source)][rop3];
  return i ? &raster::kFastPaths[i - 1] : nullptr;
}

void SetFastPathsEnabled(bool on) { raster::gFastPathsEnabled.store(on, std::memory_order_relaxed); }
bool FastPathsEnabled() { return raster::gFastPathsEnabled.load(std::memory_order_relaxed); }

bool BlitFast(const BlitSpec& sp) {
  using namespace raster;
  if (!FastPathsEnabled()) return false;
  const uint8_t rop = EffectiveRop(sp);
  const SourceFormat source = !sp.src || !RopUsesSource(rop) ? SourceFormat::None
                              : sp.src->mono()                ? SourceFormat::Mono
                                                              : SourceFormat::Colour;
  const FastPath* path = FindFastPath(sp.dst->mono() ? DestFormat::Mono : DestFormat::Colour, source, rop);
  return path && path->routine(sp);
}

}  // namespace pv

// Row helpers of the raster kernels: fills and copies of colour rows, bit
// runs of monochrome rows, and the two format conversions (monochrome bits
// to colour pixels, colour pixels to monochrome bits).
//
// Monochrome rows hold pixel x in bit 7 - (x & 7) of byte x >> 3. A run of
// bits handed between helpers is addressed as (bytes, bit offset in the
// first byte); bits outside the run are don't-care and are masked off when
// a destination row is written. Rule: no helper reads a byte of a source
// row that holds none of the bits asked for, so runs that start or end
// outside a row never read outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/raster/raster_rop.h"

namespace pv::raster {

// ---- colour rows ----------------------------------------------------------

// Long rows go to the C library's 32-bit fill, which picks the widest
// stores the processor has at run time; short rows are filled inline.
inline void FillRow32(uint32_t* d, size_t n, uint32_t v) {
#if defined(__x86_64__) || defined(__i386__)
  // Long runs (whole surfaces): the string store writes whole cache lines
  // without reading them first, 1.2x faster than vector stores here; its
  // start-up costs more than short runs take.
  if (n >= 16384) {
    asm volatile("rep stosl" : "+D"(d), "+c"(n) : "a"(v) : "memory");
    return;
  }
#endif
  if constexpr (sizeof(wchar_t) == 4) {
    if (n >= 64) {
      std::wmemset(reinterpret_cast<wchar_t*>(d), static_cast<wchar_t>(v), n);
      return;
    }
  }
  for (size_t i = 0; i < n; ++i) d[i] = v;
}

// Fills `rows` rows (pitch bytes apart) of n pixels from column x0. Rows
// that span a surface of `width` pixels are filled as one run, the padding
// between them included (nothing reads it): a whole-surface fill then goes
// at the speed of one large memset, not one start-up per row (30% slower).
inline void FillRows32(uint8_t* row, size_t pitch, int rows, int x0, size_t n, size_t width, uint32_t v) {
  if (x0 == 0 && n == width && rows > 1) {
    FillRow32(reinterpret_cast<uint32_t*>(row), size_t(rows - 1) * (pitch / 4) + n, v);
    return;
  }
  for (; rows > 0; --rows, row += pitch) FillRow32(reinterpret_cast<uint32_t*>(row) + x0, n, v);
}

// Copies n pixels between rows that do not overlap. Short rows are copied
// with inline vector moves (a call to memcpy costs more than the copy).
inline void CopyRow32(uint32_t* d, const uint32_t* s, size_t n) {
  if (n >= 64) {
    std::memcpy(d, s, n * 4);
    return;
  }
  if (n >= 4) {
    size_t i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(d + i, s + i, 16);
    if (i < n) std::memcpy(d + n - 4, s + n - 4, 16);  // overlapping last block
    return;
  }
  for (size_t i = 0; i < n; ++i) d[i] = s[i];
}

// ---- monochrome rows ------------------------------------------------------

inline uint8_t LeadMask(int64_t x0) { return uint8_t(0xFFu >> (x0 & 7)); }
inline uint8_t TailMask(int64_t x1) { return uint8_t(0xFF00u >> (((x1 - 1) & 7) + 1)); }

// Writes pixels [x0, x1) of a monochrome row from a run of bytes aligned
// with the row (byte 0 of run is the row's byte x0 >> 3), through kernel.
// s and p are the source and pattern runs; either may be null when the
// operation does not read it.
inline void ApplyMonoRow(uint8_t* row, int x0, int x1, const uint8_t* s, const uint8_t* p,
                         RopRow8 kernel) {
  uint8_t* d = row + (x0 >> 3);
  const size_t n = size_t(((x1 - 1) >> 3) - (x0 >> 3) + 1);
  const uint8_t m0 = LeadMask(x0), m1 = TailMask(x1);
  const uint8_t first = d[0], last = d[n - 1];
  kernel(d, s ? s : d, p ? p : d, n);
  if (n == 1) {
    const uint8_t m = m0 & m1;
    d[0] = uint8_t((d[0] & m) | (first & ~m));
  } else {
    d[0] = uint8_t((d[0] & m0) | (first & ~m0));
    d[n - 1] = uint8_t((d[n - 1] & m1) | (last & ~m1));
  }
}

// Copies an aligned run into pixels [x0, x1) of a row.
inline void CopyMonoRow(uint8_t* row, int x0, int x1, const uint8_t* s) {
  uint8_t* d = row + (x0 >> 3);
  const size_t n = size_t(((x1 - 1) >> 3) - (x0 >> 3) + 1);
  const uint8_t m0 = LeadMask(x0), m1 = TailMask(x1);
  if (n == 1) {
    const uint8_t m = m0 & m1;
    d[0] = uint8_t((s[0] & m) | (d[0] & ~m));
    return;
  }
  d[0] = uint8_t((s[0] & m0) | (d[0] & ~m0));
  if (n > 2) std::memmove(d + 1, s + 1, n - 2);
  d[n - 1] = uint8_t((s[n - 1] & m1) | (d[n - 1] & ~m1));
}

// Pixels [x0, x1) of a row become op(source, destination) for a run s
// aligned with the row; R is an operation that reads no pattern.
template <unsigned R>
inline void RopMonoRow(uint8_t* row, int x0, int x1, const uint8_t* s) {
  uint8_t* d = row + (x0 >> 3);
  const size_t n = size_t(((x1 - 1) >> 3) - (x0 >> 3) + 1);
  const uint8_t m0 = LeadMask(x0), m1 = TailMask(x1);
  auto op = [](uint8_t sv, uint8_t dv) { return uint8_t(RopEval<R>(uint8_t(0), sv, dv)); };
  if (n == 1) {
    const uint8_t m = m0 & m1;
    d[0] = uint8_t((op(s[0], d[0]) & m) | (d[0] & ~m));
    return;
  }
  d[0] = uint8_t((op(s[0], d[0]) & m0) | (d[0] & ~m0));
  for (size_t i = 1; i + 1 < n; ++i) d[i] = op(s[i], d[i]);
  d[n - 1] = uint8_t((op(s[n - 1], d[n - 1]) & m1) | (d[n - 1] & ~m1));
}

// Sets pixels [x0, x1) of a row to the bits of v (0x00 or 0xFF).
inline void FillMonoRow(uint8_t* row, int x0, int x1, uint8_t v) {
  uint8_t* d = row + (x0 >> 3);
  const size_t n = size_t(((x1 - 1) >> 3) - (x0 >> 3) + 1);
  const uint8_t m0 = LeadMask(x0), m1 = TailMask(x1);
  if (n == 1) {
    const uint8_t m = m0 & m1;
    d[0] = uint8_t((v & m) | (d[0] & ~m));
    return;
  }
  d[0] = uint8_t((v & m0) | (d[0] & ~m0));
  if (n > 2) std::memset(d + 1, v, n - 2);
  d[n - 1] = uint8_t((v & m1) | (d[n - 1] & ~m1));
}

// Copies bits [srcBit, srcBit + n) of a row into a run starting at bit
// outOff of out (bytes (outOff + n + 7) / 8).
inline void FetchBits(const uint8_t* row, int64_t srcBit, int n, uint8_t* out, int outOff) {
  const int64_t first = srcBit >> 3, last = (srcBit + n - 1) >> 3;
  const int64_t q = srcBit - outOff;  // the source bit of out's bit 0
  const int r = int(q & 7);
  const int64_t b = q >> 3;
  const int count = (outOff + n + 7) >> 3;
  auto at = [&](int64_t i) -> uint32_t { return i >= first && i <= last ? row[i] : 0u; };
  if (r == 0) {
    if (b >= first && b + count - 1 <= last) {
      std::memcpy(out, row + b, size_t(count));
      return;
    }
    for (int k = 0; k < count; ++k) out[k] = uint8_t(at(b + k));
    return;
  }
  uint32_t hi = at(b);
  for (int k = 0; k < count; ++k) {
    const uint32_t lo = at(b + k + 1);
    out[k] = uint8_t(((hi << 8) | lo) >> (8 - r));
    hi = lo;
  }
}

// How a converted colour value meets the destination pixel.
struct OpCopy {
  static uint32_t Apply(uint32_t, uint32_t c) { return c; }
#if defined(__SSE2__)
  static __m128i Apply(__m128i, __m128i c) { return c; }
#endif
  static constexpr bool kReadsDest = false;
};
struct OpAnd {
  static uint32_t Apply(uint32_t d, uint32_t c) { return d & c; }
#if defined(__SSE2__)
  static __m128i Apply(__m128i d, __m128i c) { return _mm_and_si128(d, c); }
#endif
  static constexpr bool kReadsDest = true;
};
struct OpAndNot {  // DSna: the destination where the converted colour has no bit
  static uint32_t Apply(uint32_t d, uint32_t c) { return d & ~c & 0xFFFFFFu; }
#if defined(__SSE2__)
  static __m128i Apply(__m128i d, __m128i c) {
    return _mm_and_si128(_mm_andnot_si128(c, d), _mm_set1_epi32(0xFFFFFF));
  }
#endif
  static constexpr bool kReadsDest = true;
};
struct OpOr {
  static uint32_t Apply(uint32_t d, uint32_t c) { return d | c; }
#if defined(__SSE2__)
  static __m128i Apply(__m128i d, __m128i c) { return _mm_or_si128(d, c); }
#endif
  static constexpr bool kReadsDest = true;
};
struct OpXor {
  static uint32_t Apply(uint32_t d, uint32_t c) { return d ^ c; }
#if defined(__SSE2__)
  static __m128i Apply(__m128i d, __m128i c) { return _mm_xor_si128(d, c); }
#endif
  static constexpr bool kReadsDest = true;
};

#if defined(__SSE2__)
// For each 4-bit group of a monochrome row (first pixel in the top bit),
// the four 32-bit lanes that are all ones where the bit is 1.
struct NibbleLanes {
  alignas(16) uint32_t lanes[16][4];
};
constexpr NibbleLanes MakeNibbleLanes() {
  NibbleLanes t{};
  for (int n = 0; n < 16; ++n)
    for (int k = 0; k < 4; ++k) t.lanes[n][k] = (n >> (3 - k)) & 1 ? 0xFFFFFFFFu : 0u;
  return t;
}
inline constexpr NibbleLanes kNibbleLanes = MakeNibbleLanes();

// Four pixels of a converted colour value meeting the destination.
template <class Op>
inline void ExpandStore(uint32_t* d, unsigned nibble, __m128i vf, __m128i vx) {
  const __m128i t = _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleLanes.lanes[nibble]));
  __m128i c = _mm_xor_si128(vf, _mm_and_si128(vx, t));
  __m128i* dp = reinterpret_cast<__m128i*>(d);
  if constexpr (Op::kReadsDest) c = Op::Apply(_mm_loadu_si128(dp), c);
  _mm_storeu_si128(dp, c);
}

// The converted colours of each 4-bit group, for blits that convert many
// rows with one pair of colours.
struct ExpandColours {
  alignas(16) uint32_t lanes[16][4];
  ExpandColours(uint32_t fore, uint32_t back) {
    const __m128i vf = _mm_set1_epi32(int(fore)), vx = _mm_set1_epi32(int(fore ^ back));
    for (int n = 0; n < 16; ++n) {
      const __m128i t = _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleLanes.lanes[n]));
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes[n]), _mm_xor_si128(vf, _mm_and_si128(vx, t)));
    }
  }
  // The lanes of the group at byte offset `offset` (group * 16).
  __m128i At(unsigned offset) const {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(reinterpret_cast<const uint8_t*>(lanes) + offset));
  }
};

template <class Op>
inline void ExpandStoreColours(uint32_t* d, __m128i c) {
  __m128i* dp = reinterpret_cast<__m128i*>(d);
  if constexpr (Op::kReadsDest) c = Op::Apply(_mm_loadu_si128(dp), c);
  _mm_storeu_si128(dp, c);
}

// Monochrome to colour for whole bytes through the colours of a blit.
template <class Op>
inline void ExpandWholeBytes(const ExpandColours& colours, uint32_t* d, const uint8_t* p, int bytes) {
  int k = 0;
  for (; k + 2 <= bytes; k += 2, d += 16) {
    const unsigned w = p[k] | (unsigned(p[k + 1]) << 8);
    ExpandStoreColours<Op>(d, colours.At(w & 0xF0));
    ExpandStoreColours<Op>(d + 4, colours.At((w << 4) & 0xF0));
    ExpandStoreColours<Op>(d + 8, colours.At((w >> 8) & 0xF0));
    ExpandStoreColours<Op>(d + 12, colours.At((w >> 4) & 0xF0));
  }
  if (k < bytes) {
    const unsigned b = p[k];
    ExpandStoreColours<Op>(d, colours.At(b & 0xF0));
    ExpandStoreColours<Op>(d + 4, colours.At((b << 4) & 0xF0));
  }
}

// Monochrome to colour for whole bytes: d[i] = Op(d[i], bit ? back : fore)
// for the 8 * bytes bits of p; returns the pixels done.
template <class Op>
inline int ExpandWholeBytes(uint32_t* d, const uint8_t* p, int bytes, uint32_t fore, uint32_t back) {
  const __m128i vf = _mm_set1_epi32(int(fore)), vx = _mm_set1_epi32(int(fore ^ back));
  for (int k = 0; k < bytes; ++k, d += 8) {
    const unsigned b = p[k];
    ExpandStore<Op>(d, b >> 4, vf, vx);
    ExpandStore<Op>(d + 4, b & 15, vf, vx);
  }
  return bytes * 8;
}
#endif

// Monochrome to colour: d[i] = Op(d[i], bit ? back : fore) for bits
// [srcBit, srcBit + n) of row.
template <class Op>
inline void ExpandBits(uint32_t* d, const uint8_t* row, int64_t srcBit, int n, uint32_t fore,
                       uint32_t back) {
  const uint32_t x = fore ^ back;
  int i = 0;
  auto one = [&](int k) {
    const int64_t b = srcBit + k;
    const uint32_t bit = (row[b >> 3] >> (7 - (b & 7))) & 1u;
    d[k] = Op::Apply(d[k], fore ^ (x & (0u - bit)));
  };
  for (; i < n && ((srcBit + i) & 7) != 0; ++i) one(i);
#if defined(__SSE2__)
  i += ExpandWholeBytes<Op>(d + i, row + ((srcBit + i) >> 3), (n - i) >> 3, fore, back);
#endif
  for (; i < n; ++i) one(i);
}

// Colour to monochrome: bit outOff + i of out is 1 where (s[i] & 0xFFFFFF)
// equals back. Bits before outOff in the first byte are 0.
inline void PackEqual(const uint32_t* s, int n, uint32_t back, uint8_t* out, int outOff) {
  int bit = outOff, i = 0;
  uint32_t acc = 0;
  back &= 0xFFFFFFu;
  auto one = [&] {
    acc = (acc << 1) | uint32_t((s[i] & 0xFFFFFFu) == back);
    ++i;
    if (++bit == 8) {
      *out++ = uint8_t(acc);
      acc = 0;
      bit = 0;
    }
  };
  while (i < n && bit != 0) one();
#if defined(__SSE2__)
  static constexpr uint8_t kReverse4[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
  const __m128i vb = _mm_set1_epi32(int(back)), vm = _mm_set1_epi32(0xFFFFFF);
  for (; i + 8 <= n; i += 8) {
    const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), vm);
    const __m128i c =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 4)), vm);
    const int lo = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, vb)));
    const int hi = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(c, vb)));
    *out++ = uint8_t((kReverse4[lo] << 4) | kReverse4[hi]);
  }
#endif
  while (i < n) one();
  if (bit != 0) *out = uint8_t(acc << (8 - bit));
}

#if defined(__SSE2__)
// 1 bits (most significant first) of the 8 pixels of two vectors of
// comparison results (all ones or all zeros per pixel), as the low byte.
// Pixel order is reversed within each group of 8 because the first pixel
// is the byte's most significant bit.
inline __m128i PackWords8(__m128i c0, __m128i c1) {
  constexpr int kReverse = _MM_SHUFFLE(0, 1, 2, 3);
  return _mm_packs_epi32(_mm_shuffle_epi32(c1, kReverse), _mm_shuffle_epi32(c0, kReverse));
}
inline int PackMasks8(__m128i c0, __m128i c1) {
  const __m128i w = PackWords8(c0, c1);
  return _mm_movemask_epi8(_mm_packs_epi16(w, w)) & 0xFF;
}
// The same for 16 pixels: the first byte in the low 8 bits.
inline int PackMasks16(__m128i c0, __m128i c1, __m128i c2, __m128i c3) {
  return _mm_movemask_epi8(_mm_packs_epi16(PackWords8(c0, c1), PackWords8(c2, c3)));
}
inline __m128i EqualPixels(const uint32_t* s, __m128i vb, __m128i vm) {
  return _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), vm), vb);
}
#endif

// Colour to monochrome straight into a row: pixel x of [x0, x1) becomes 1
// where (s[x - x0] & 0xFFFFFF) equals back, the rest of the row stays.
inline void PackEqualRow(uint8_t* row, int x0, int x1, const uint32_t* s, uint32_t back) {
  back &= 0xFFFFFFu;
  uint8_t* d = row + (x0 >> 3);
  auto bit = [&](int x) { return uint32_t((s[x - x0] & 0xFFFFFFu) == back); };
  // Bits of pixels [x, end) within one byte, placed at their positions.
  auto partial = [&](int x, int end) {
    uint32_t v = 0;
    for (; x < end; ++x) v |= bit(x) << (7 - (x & 7));
    return v;
  };
  int x = x0;
  if (x & 7) {
    const int end = x1 < ((x | 7) + 1) ? x1 : (x | 7) + 1;
    const uint8_t m = uint8_t(LeadMask(x0) & (end == x1 ? TailMask(x1) : 0xFF));
    *d = uint8_t((partial(x, end) & m) | (*d & ~m));
    ++d;
    x = end;
  }
#if defined(__SSE2__)
  const __m128i vb = _mm_set1_epi32(int(back)), vm = _mm_set1_epi32(0xFFFFFF);
  for (; x + 16 <= x1; x += 16, d += 2) {
    const uint32_t* p = s + (x - x0);
    const int bits = PackMasks16(EqualPixels(p, vb, vm), EqualPixels(p + 4, vb, vm),
                                 EqualPixels(p + 8, vb, vm), EqualPixels(p + 12, vb, vm));
    d[0] = uint8_t(bits);
    d[1] = uint8_t(bits >> 8);
  }
  if (x + 8 <= x1) {
    const uint32_t* p = s + (x - x0);
    *d++ = uint8_t(PackMasks8(EqualPixels(p, vb, vm), EqualPixels(p + 4, vb, vm)));
    x += 8;
  }
#endif
  for (; x + 8 <= x1; x += 8) *d++ = uint8_t(partial(x, x + 8));
  if (x < x1) {
    const uint8_t m = TailMask(x1);
    *d = uint8_t((partial(x, x1) & m) | (*d & ~m));
  }
}

}  // namespace pv::raster

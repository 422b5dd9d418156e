// Glyph coverage blended onto 32 bpp pixels, a glyph a call. The vector
// kernels widen each channel to 16 bits, where colour x coverage +
// background x (256 - coverage) fits exactly, so they compute the scalar
// blend bit for bit (as background x 256 + (colour - background) x
// coverage, one multiply a channel). A glyph row is walked a vector (4, 8
// or 16 pixels) a step; runs of zero coverage are skipped and full coverage
// stored without a multiply. The last, partial step of a row is one vector
// placed to end inside the surface, its pixels outside the span given
// coverage 0 (the AVX-512 kernel loads and stores it through a mask
// instead), so that even glyphs narrower than a vector (most of them at 96
// dots per inch) take one step a row.
#include "platform/gdi/raster/raster_glyph.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace pv {

void BlendGlyphScalar(const GlyphBlit& b) {
  for (int y = 0; y < b.rows; ++y) {
    uint32_t* d = b.row0 + size_t(y) * b.pitch + b.x0;
    const uint8_t* c = b.cov + size_t(y) * b.covPitch;
    for (int x = 0; x < b.width; ++x) {
      const uint32_t a = c[x];
      if (a == 0) continue;
      d[x] = a == 255 ? b.pixel : BlendCoverage(d[x], b.pixel, a);
    }
  }
}

namespace {

#if defined(__x86_64__) || defined(__i386__)

// The coverage of n (1..8) pixels from c as bytes of one word, lowest
// first; bytes at or past end are never read.
inline uint64_t CoverageBits(const uint8_t* c, int n, const uint8_t* end) {
  uint64_t v = 0;
  if (end - c >= 8) {
    std::memcpy(&v, c, 8);
    return n == 8 ? v : v & ((uint64_t(1) << (8 * n)) - 1);
  }
  for (int i = 0; i < n; ++i) v |= uint64_t(c[i]) << (8 * i);
  return v;
}

// The start of the last step of a row: lanes pixels that end inside the
// surface and cover [x, end), where x < end (and lanes <= surface width).
inline int LastStep(int x, int end, int surfaceWidth, int lanes) {
  return std::max(std::min(x, surfaceWidth - lanes), end - lanes);
}

// Four pixels at p by the coverage bytes in bits.
__attribute__((target("sse2"))) inline void Blend4(uint32_t* p, uint32_t bits, __m128i s16) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a32 = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(bits)), zero), zero);
  const __m128i untouched = _mm_cmpeq_epi32(a32, zero);
  a32 = _mm_add_epi32(a32, _mm_srli_epi32(a32, 7));               // 0..256
  const __m128i a2 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));  // in both 16-bit halves
  const __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
  // d x 256 + (s - d) x a modulo 2^16, exact (see Blend8).
  const __m128i rLo =
      _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(dLo, 8), _mm_mullo_epi16(_mm_sub_epi16(s16, dLo), aLo)), 8);
  const __m128i rHi =
      _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(dHi, 8), _mm_mullo_epi16(_mm_sub_epi16(s16, dHi), aHi)), 8);
  const __m128i r = _mm_and_si128(_mm_packus_epi16(rLo, rHi), _mm_set1_epi32(0xFFFFFF));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                   _mm_or_si128(_mm_and_si128(untouched, d), _mm_andnot_si128(untouched, r)));
}

__attribute__((target("sse2"))) void BlendGlyphSse2(const GlyphBlit& b) {
  if (b.surfaceWidth < 4) return BlendGlyphScalar(b);
  const __m128i solid = _mm_set1_epi32(int(b.pixel));
  const __m128i s16 = _mm_unpacklo_epi8(solid, _mm_setzero_si128());
  const int end = b.x0 + b.width;
  for (int y = 0; y < b.rows; ++y) {
    uint32_t* d = b.row0 + size_t(y) * b.pitch;
    const uint8_t* c = b.cov + size_t(y) * b.covPitch;
    int x = b.x0;
    for (; x + 4 <= end; x += 4) {
      const uint32_t bits = uint32_t(CoverageBits(c + (x - b.x0), 4, b.covEnd));
      if (bits == 0) continue;
      if (bits == ~0u)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), solid);
      else
        Blend4(d + x, bits, s16);
    }
    if (x < end) {
      const int xs = LastStep(x, end, b.surfaceWidth, 4);
      const uint32_t bits = uint32_t(CoverageBits(c + (x - b.x0), end - x, b.covEnd) << (8 * (x - xs)));
      if (bits) Blend4(d + xs, bits, s16);
    }
  }
}

// Eight pixels d by the coverage bytes in bits.
__attribute__((target("avx2"))) inline __m256i Blend8(__m256i d, uint64_t bits, __m256i s16) {
  const __m256i zero = _mm256_setzero_si256();
  // Per 128-bit lane the unpacks pair pixels 0-1 and 2-3 (4-5 and 6-7),
  // the coverage alike.
#if defined(__x86_64__)
  __m256i a32 = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(int64_t(bits)));
#else
  __m256i a32 = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&bits)));
#endif
  const __m256i untouched = _mm256_cmpeq_epi32(a32, zero);
  a32 = _mm256_add_epi32(a32, _mm256_srli_epi32(a32, 7));
  const __m256i a2 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
  const __m256i aLo = _mm256_unpacklo_epi32(a2, a2), aHi = _mm256_unpackhi_epi32(a2, a2);
  // s x a + d x (256 - a) = d x 256 + (s - d) x a, which lies in 0..65280:
  // computed modulo 2^16 it comes out exact, with one multiply, not two.
  const __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
  const __m256i rLo = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_slli_epi16(dLo, 8), _mm256_mullo_epi16(_mm256_sub_epi16(s16, dLo), aLo)), 8);
  const __m256i rHi = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_slli_epi16(dHi, 8), _mm256_mullo_epi16(_mm256_sub_epi16(s16, dHi), aHi)), 8);
  const __m256i r = _mm256_and_si256(_mm256_packus_epi16(rLo, rHi), _mm256_set1_epi32(0xFFFFFF));
  return _mm256_blendv_epi8(r, d, untouched);
}
__attribute__((target("avx2"))) inline void Blend8(uint32_t* p, uint64_t bits, __m256i s16) {
  __m256i* v = reinterpret_cast<__m256i*>(p);
  _mm256_storeu_si256(v, Blend8(_mm256_loadu_si256(v), bits, s16));
}

// A glyph at most 8 pixels wide: one step a row, placed once.
__attribute__((target("avx2"))) void BlendNarrowGlyphAvx2(const GlyphBlit& b, __m256i s16) {
  const int xs = LastStep(b.x0, b.x0 + b.width, b.surfaceWidth, 8);
  const int shift = 8 * (b.x0 - xs);
  const uint64_t mask = b.width == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * b.width)) - 1;
  // Rows whose 8 coverage bytes all lie before covEnd load them at once:
  // all but the last few.
  int whole = b.rows;
  while (whole > 0 && b.covEnd - (b.cov + size_t(whole - 1) * b.covPitch) < 8) --whole;
  uint32_t* d = b.row0 + xs;
  const uint8_t* c = b.cov;
  int y = 0;
  for (; y < whole; ++y, d += b.pitch, c += b.covPitch) {
    uint64_t bits;
    std::memcpy(&bits, c, 8);
    bits = (bits & mask) << shift;
    if (bits) Blend8(d, bits, s16);
  }
  for (; y < b.rows; ++y, d += b.pitch, c += b.covPitch) {
    const uint64_t bits = CoverageBits(c, b.width, b.covEnd) << shift;
    if (bits) Blend8(d, bits, s16);
  }
}

__attribute__((target("avx2"))) void BlendGlyphAvx2(const GlyphBlit& b) {
  if (b.surfaceWidth < 8) return BlendGlyphSse2(b);
  const __m256i solid = _mm256_set1_epi32(int(b.pixel));
  const __m256i s16 = _mm256_unpacklo_epi8(solid, _mm256_setzero_si256());
  if (b.width <= 8) return BlendNarrowGlyphAvx2(b, s16);
  const int end = b.x0 + b.width;
  for (int y = 0; y < b.rows; ++y) {
    uint32_t* d = b.row0 + size_t(y) * b.pitch;
    const uint8_t* c = b.cov + size_t(y) * b.covPitch;
    int x = b.x0;
    for (; x + 8 <= end; x += 8) {
      const uint64_t bits = CoverageBits(c + (x - b.x0), 8, b.covEnd);
      if (bits == 0) continue;
      if (bits == ~uint64_t(0))
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), solid);
      else
        Blend8(d + x, bits, s16);
    }
    if (x < end) {
      const int xs = LastStep(x, end, b.surfaceWidth, 8);
      const uint64_t bits = CoverageBits(c + (x - b.x0), end - x, b.covEnd) << (8 * (x - xs));
      if (bits) Blend8(d + xs, bits, s16);
    }
  }
}

// gcc 12's AVX-512 intrinsics start from an "undefined" vector that its
// flow analysis takes for an uninitialised one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif

// Sixteen pixels d by the coverage bytes in cov (AVX-512): Blend8 at twice
// the width, lane for lane the same operations.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m512i Blend16(__m512i d, __m128i cov,
                                                                             __m512i s16) {
  const __m512i zero = _mm512_setzero_si512();
  __m512i a32 = _mm512_cvtepu8_epi32(cov);
  const __mmask16 untouched = _mm512_cmpeq_epi32_mask(a32, zero);
  a32 = _mm512_add_epi32(a32, _mm512_srli_epi32(a32, 7));
  const __m512i a2 = _mm512_or_si512(a32, _mm512_slli_epi32(a32, 16));
  const __m512i aLo = _mm512_unpacklo_epi32(a2, a2), aHi = _mm512_unpackhi_epi32(a2, a2);
  const __m512i dLo = _mm512_unpacklo_epi8(d, zero), dHi = _mm512_unpackhi_epi8(d, zero);
  const __m512i rLo = _mm512_srli_epi16(
      _mm512_add_epi16(_mm512_slli_epi16(dLo, 8), _mm512_mullo_epi16(_mm512_sub_epi16(s16, dLo), aLo)), 8);
  const __m512i rHi = _mm512_srli_epi16(
      _mm512_add_epi16(_mm512_slli_epi16(dHi, 8), _mm512_mullo_epi16(_mm512_sub_epi16(s16, dHi), aHi)), 8);
  const __m512i r = _mm512_and_si512(_mm512_packus_epi16(rLo, rHi), _mm512_set1_epi32(0xFFFFFF));
  return _mm512_mask_blend_epi32(untouched, r, d);
}

// Sixteen pixels a step; a row's last, partial step loads and stores
// through a mask, so it never reaches past the span or its coverage.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void BlendGlyphAvx512(const GlyphBlit& b) {
  const __m512i solid = _mm512_set1_epi32(int(b.pixel));
  const __m512i s16 = _mm512_unpacklo_epi8(solid, _mm512_setzero_si512());
  const __m128i ones = _mm_set1_epi8(-1);
  for (int y = 0; y < b.rows; ++y) {
    uint32_t* d = b.row0 + size_t(y) * b.pitch + b.x0;
    const uint8_t* c = b.cov + size_t(y) * b.covPitch;
    int x = 0;
    for (; x + 16 <= b.width; x += 16) {
      const __m128i cov = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + x));
      if (_mm_test_epi8_mask(cov, cov) == 0) continue;
      if (_mm_cmpeq_epi8_mask(cov, ones) == 0xFFFF)
        _mm512_storeu_si512(d + x, solid);
      else
        _mm512_storeu_si512(d + x, Blend16(_mm512_loadu_si512(d + x), cov, s16));
    }
    if (x < b.width) {
      const __mmask16 m = __mmask16((1u << (b.width - x)) - 1);
      const __m128i cov = _mm_maskz_loadu_epi8(m, c + x);
      if (_mm_test_epi8_mask(cov, cov) == 0) continue;
      _mm512_mask_storeu_epi32(d + x, m, Blend16(_mm512_maskz_loadu_epi32(m, d + x), cov, s16));
    }
  }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool HasAvx512() {
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl");
}

bool HasSse2() {
#if defined(__SSE2__)
  return true;
#else
  return __builtin_cpu_supports("sse2");
#endif
}

#endif

}  // namespace

GlyphBlender GlyphBlenderForThisCpu() {
#if defined(__x86_64__) || defined(__i386__)
  static const GlyphBlender fn = HasAvx512()                     ? BlendGlyphAvx512
                                 : __builtin_cpu_supports("avx2") ? BlendGlyphAvx2
                                 : HasSse2()                      ? BlendGlyphSse2
                                                                  : BlendGlyphScalar;
  return fn;
#else
  return BlendGlyphScalar;
#endif
}

std::vector<NamedGlyphBlender> GlyphBlendersForThisCpu() {
  std::vector<NamedGlyphBlender> out{{"scalar", BlendGlyphScalar}};
#if defined(__x86_64__) || defined(__i386__)
  if (HasSse2()) out.push_back({"sse2", BlendGlyphSse2});
  if (__builtin_cpu_supports("avx2")) out.push_back({"avx2", BlendGlyphAvx2});
  if (HasAvx512()) out.push_back({"avx512", BlendGlyphAvx512});
#endif
  return out;
}

}  // namespace pv

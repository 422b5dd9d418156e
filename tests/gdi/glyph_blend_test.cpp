// The glyph blending kernels: every kernel this processor runs gives the
// scalar blend's pixel for every coverage, colour channel and background
// channel (a walk of all 256^3), leaves pixels of coverage 0 exactly as
// they were, and, on surfaces of every small width with glyphs anywhere on
// them, changes nothing outside the glyph and reads no coverage past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/gdi/raster/raster_glyph.h"

namespace {

// The background's top byte is set, as on a backing not yet painted:
// coverage 0 must keep it, any other coverage clears it.
constexpr uint32_t kTop = 0xDE000000u;

// Row d of the walk for colour channel value s: pixel i has coverage i, and
// background channels (d + i), (7d + i) and (255 - d + i) mod 256, so over
// all d and i every channel meets every (coverage, colour, background).
void WalkRow(int s, int d, uint32_t* pixel, uint32_t* row, uint8_t* cov) {
  *pixel = uint32_t(s) | uint32_t(s ^ 0x5A) << 8 | uint32_t(255 - s) << 16;
  for (int i = 0; i < 256; ++i) {
    cov[i] = uint8_t(i);
    row[i] = kTop | uint32_t((d + i) & 255) | uint32_t((7 * d + i) & 255) << 8 |
             uint32_t((255 - d + i) & 255) << 16;
  }
}

TEST(GlyphBlend, EveryKernelMatchesTheScalarBlendForEveryCoverageColourAndBackground) {
  uint32_t ref[256], got[256], pixel;
  uint8_t cov[256];
  for (const pv::NamedGlyphBlender& k : pv::GlyphBlendersForThisCpu()) {
    SCOPED_TRACE(k.name);
    int wrong = 0;
    for (int s = 0; s < 256 && wrong < 5; ++s)
      for (int d = 0; d < 256 && wrong < 5; ++d) {
        WalkRow(s, d, &pixel, ref, cov);
        WalkRow(s, d, &pixel, got, cov);
        for (int i = 1; i < 256; ++i) ref[i] = i == 255 ? pixel : pv::BlendCoverage(ref[i], pixel, uint32_t(i));
        k.fn(pv::GlyphBlit{got, 256, 256, 0, 256, 1, cov, 256, cov + 256, pixel});
        for (int i = 0; i < 256; ++i)
          if (got[i] != ref[i] && wrong++ < 5)
            ADD_FAILURE() << "colour " << std::hex << pixel << " coverage " << std::dec << i << ": "
                          << std::hex << got[i] << ", the scalar blend gives " << ref[i];
      }
  }
}

// Surfaces 1 to 80 pixels wide, glyphs of 1 to 60 columns clipped anywhere
// on them, coverage in runs of 0, 255 and anything, each kernel against the
// scalar one over the whole surface. The coverage sits at the very end of
// its own allocation, so a read past it is a read past the block (which
// the sanitizer build reports).
TEST(GlyphBlend, KernelsAgreeOnEverySurfaceWidthAndChangeNothingOutsideTheGlyph) {
  std::mt19937 rng(17);
  const std::vector<pv::NamedGlyphBlender> kernels = pv::GlyphBlendersForThisCpu();
  for (int trial = 0; trial < 20000; ++trial) {
    const int width = 1 + int(rng() % 80), height = 6;
    const size_t pitch = size_t(width) + rng() % 3;
    const int gw = 1 + int(rng() % 60), gh = 1 + int(rng() % 5);
    const size_t bytes = size_t(gw) * gh;
    std::unique_ptr<uint8_t[]> cov(new uint8_t[bytes]);
    for (size_t i = 0; i < bytes;) {
      const int kind = int(rng() % 3), len = 1 + int(rng() % 12);
      for (int k = 0; k < len && i < bytes; ++k, ++i)
        cov[i] = kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(rng());
    }
    // The glyph's columns [gx, gx + gw) clipped to the surface.
    const int gx = int(rng() % uint32_t(width + gw)) - gw + 1;
    const int x0 = std::max(gx, 0), x1 = std::min(gx + gw, width);
    if (x0 >= x1) continue;
    const int rows = std::min(gh, height);
    std::vector<uint32_t> base(pitch * height);
    for (uint32_t& p : base) p = rng();
    const uint32_t pixel = rng() & 0xFFFFFFu;
    const pv::GlyphBlit blit{nullptr, pitch, width, x0, x1 - x0, rows, cov.get() + (x0 - gx),
                             size_t(gw), cov.get() + bytes, pixel};
    std::vector<uint32_t> ref = base;
    pv::GlyphBlit b = blit;
    b.row0 = ref.data();
    pv::BlendGlyphScalar(b);
    for (const pv::NamedGlyphBlender& k : kernels) {
      std::vector<uint32_t> got = base;
      b.row0 = got.data();
      k.fn(b);
      ASSERT_EQ(got, ref) << k.name << ": surface " << width << " wide, glyph of " << gw << " at " << gx;
    }
  }
}

}  // namespace

// A surface allocated without clearing still has every row's padding
// cleared, whatever the memory held before (a block given back and taken
// again), for every width and both depths.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/surface/surface.h"

namespace {

TEST(SurfaceAllocate, AnUnclearedSurfaceHasItsPaddingCleared) {
  for (int bpp : {32, 1})
    for (int width : {1, 3, 4, 5, 8, 17, 31, 100, 1023, 1024, 1025}) {
      SCOPED_TRACE(std::to_string(bpp) + " bpp, " + std::to_string(width) + " wide");
      constexpr int kHeight = 5;
      {
        pv::Surface dirty;
        ASSERT_TRUE(dirty.Allocate(width, kHeight, bpp));
        for (int y = 0; y < kHeight; ++y) std::memset(dirty.row(y), 0xFF, dirty.pitch());
      }  // its block goes back to the pool, to be handed out next
      pv::Surface s;
      ASSERT_TRUE(s.Allocate(width, kHeight, bpp, false));
      const size_t used = bpp == 32 ? size_t(width) * 4 : (size_t(width) + 7) / 8;
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y)
        for (size_t b = used; b < s.pitch(); ++b) wrong += s.row(y)[b] != 0;
      EXPECT_EQ(wrong, 0);
    }
}

}  // namespace

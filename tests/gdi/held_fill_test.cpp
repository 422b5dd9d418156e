// The held-back fill of a display surface: done when asked, dropped only
// under a rectangle that covers it whole, and forgotten when its pixels go.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdi/surface/held_fill.h"
#include "platform/gdi/surface/surface_damage.h"

namespace {

constexpr uint32_t kOld = 0x123456, kFill = 0x00C0C0C0;

struct HeldFill : ::testing::Test {
  pv::Surface surf;
  void SetUp() override {
    ASSERT_TRUE(surf.Allocate(20, 10, 32));
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) surf.row32(y)[x] = kOld;
    pv::ForgetSurfacesDrawn();
  }
  void TearDown() override { pv::DoHeldBackFill(); }
  int Count(uint32_t p) const {
    int n = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) n += surf.row32(y)[x] == p;
    return n;
  }
};

TEST_F(HeldFill, IsDoneWhenAskedAndNotedDrawn) {
  pv::HoldBackFill(&surf, {2, 1, 12, 5}, kFill);
  EXPECT_TRUE(pv::FillHeldBack());
  EXPECT_EQ(Count(kFill), 0);
  pv::DoHeldBackFill();
  EXPECT_FALSE(pv::FillHeldBack());
  EXPECT_EQ(Count(kFill), 40);
  EXPECT_EQ(surf.row32(1)[2], kFill);
  EXPECT_EQ(surf.row32(4)[11], kFill);
  pv::DrawnRects drawn;
  ASSERT_TRUE(pv::TakeSurfaceDrawn(&surf, &drawn));
  EXPECT_EQ(drawn.count, 1);
  EXPECT_EQ(drawn.rects[0].right, 12);
}

TEST_F(HeldFill, IsDroppedOnlyUnderARectangleCoveringItOnItsSurface) {
  pv::Surface other;
  ASSERT_TRUE(other.Allocate(20, 10, 32));
  pv::HoldBackFill(&surf, {2, 1, 12, 5}, kFill);
  EXPECT_FALSE(pv::DropHeldBackFillUnder(&surf, {3, 1, 12, 5}));   // short on the left
  EXPECT_FALSE(pv::DropHeldBackFillUnder(&surf, {2, 1, 12, 4}));   // short at the bottom
  EXPECT_FALSE(pv::DropHeldBackFillUnder(&other, {0, 0, 20, 10}));  // another surface
  EXPECT_TRUE(pv::FillHeldBack());
  EXPECT_TRUE(pv::DropHeldBackFillUnder(&surf, {0, 0, 12, 5}));
  EXPECT_FALSE(pv::FillHeldBack());
  pv::DoHeldBackFill();
  EXPECT_EQ(Count(kFill), 0);
}

// A second hold does the first; pixels that go take their fill with them
// (nothing is written into memory given back).
TEST_F(HeldFill, ASecondHoldDoesTheFirstAndGonePixelsTakeTheirs) {
  pv::HoldBackFill(&surf, {0, 0, 2, 2}, kFill);
  pv::HoldBackFill(&surf, {4, 4, 6, 6}, kFill);
  EXPECT_EQ(Count(kFill), 4);
  ASSERT_TRUE(surf.Allocate(30, 10, 32));  // the old pixels are given back
  EXPECT_FALSE(pv::FillHeldBack());
  pv::DoHeldBackFill();
  EXPECT_EQ(Count(kFill), 0);
}

}  // namespace

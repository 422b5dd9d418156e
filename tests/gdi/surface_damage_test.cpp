// The notes of drawing on display surfaces: drawing inside what was noted
// adds nothing, and once the notes are taken or forgotten, the same drawing
// is noted again.
#include <gtest/gtest.h>

#include "platform/gdi/surface/surface_damage.h"

namespace {

struct SurfaceDamage : ::testing::Test {
  pv::Surface a, b;
  void SetUp() override {
    ASSERT_TRUE(a.Allocate(100, 100, 32));
    ASSERT_TRUE(b.Allocate(100, 100, 32));
    pv::ForgetSurfacesDrawn();
  }
  void TearDown() override { pv::ForgetSurfacesDrawn(); }
};

TEST_F(SurfaceDamage, DrawingInsideANoteAddsNothingAndIsNotedAgainOnceTaken) {
  pv::DrawnRects drawn;
  pv::NoteSurfaceDrawn(&a, {10, 10, 50, 30});
  pv::NoteSurfaceDrawn(&a, {20, 15, 40, 25});  // inside
  pv::NoteSurfaceDrawn(&b, {20, 15, 40, 25});  // another surface
  ASSERT_TRUE(pv::TakeSurfaceDrawn(&a, &drawn));
  ASSERT_EQ(drawn.count, 1);
  EXPECT_EQ(drawn.rects[0].left, 10);
  EXPECT_EQ(drawn.rects[0].bottom, 30);
  ASSERT_TRUE(pv::TakeSurfaceDrawn(&b, &drawn));
  EXPECT_EQ(drawn.count, 1);

  for (bool forget : {false, true}) {
    SCOPED_TRACE(forget ? "forgotten" : "taken");
    pv::NoteSurfaceDrawn(&a, {20, 15, 40, 25});
    if (forget) {
      pv::ForgetSurfacesDrawn();
      pv::NoteSurfaceDrawn(&a, {20, 15, 40, 25});
    }
    ASSERT_TRUE(pv::TakeSurfaceDrawn(&a, &drawn));
    EXPECT_EQ(drawn.rects[0].left, 20);
    pv::NoteSurfaceDrawn(&a, {20, 15, 40, 25});  // noted anew after the take
    ASSERT_TRUE(pv::TakeSurfaceDrawn(&a, &drawn));
    EXPECT_EQ(drawn.rects[0].right, 40);
  }
}

}  // namespace

// Picture sizes and units: HIMETRIC to pixels and back through the screen's
// 15 units per pixel, the physical route through GetScreenMetrics, halves
// to even, and steps that give up on values outside 32 bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/picture_fixtures.h"
#include "toolkit/modBitmap.h"
#include "toolkit/unit_math.h"

using namespace modBitmap;

// The routines that read the screen give its DC back every time.
class ScreenUnits : public pvtest::NoLeaks {};

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
               {15.987, 16}, {13.549, 14}, {423.33, 423}, {154.5, 154}, {2.4999, 2}};
  for (auto c : cases) EXPECT_EQ(units::RoundHalfEven(c.in), c.out) << c.in;
}

TEST_F(ScreenUnits, HimetricToPixelsAtFifteenUnitsPerPixel) {
  const struct {
    Int32 himetricHeight, himetricWidth, pixelHeight, pixelWidth;
  } cases[] = {
      {423, 423, 16, 16},     // 239.81 units: 15.987 rounds to 16
      {0, 423, 0, 16},        // one side 0 still converts the other
      {450, 450, 17, 17},     // 255.12 units: larger than a menu picture
      {2540, 2540, 96, 96},   // one inch
      {847, 423, 32, 16},     // height and width keep their order
      {-423, 423, -16, 16},
  };
  // The same through a DC that reports the screen's resolution, and
  // through no DC (the screen's own).
  const HDC memory = CreateCompatibleDC(0);
  for (auto c : cases)
    for (int route = 0; route < 3; ++route) {
      Int32 h = -7, w = -7;
      const Bool16 done = route == 0   ? HimetricToPixels(c.himetricHeight, c.himetricWidth, h, w, True16)
                          : route == 1 ? HimetricToPixelsOn(memory, c.himetricHeight, c.himetricWidth, h, w)
                                       : HimetricToPixelsOn(0, c.himetricHeight, c.himetricWidth, h, w);
      EXPECT_EQ(done, True16) << route;
      EXPECT_EQ(h, c.pixelHeight) << c.himetricHeight << " route " << route;
      EXPECT_EQ(w, c.pixelWidth) << c.himetricWidth << " route " << route;
    }
  DeleteDC(memory);
}

TEST_F(ScreenUnits, BothSidesZeroIsRefusedOnEitherRoute) {
  for (Bool16 route : {True16, Bool16(0), Bool16(1)}) {
    Int32 h = 5, w = 5;
    EXPECT_EQ(HimetricToPixels(0, 0, h, w, route), False16);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(PixelsToHimetric(0, 0, h, w, route), False16);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(w, 0);
  }
}

TEST_F(ScreenUnits, PixelsToHimetricIsTheInverse) {
  Int32 h = 0, w = 0;
  EXPECT_EQ(PixelsToHimetric(16, 96, h, w, True16), True16);
  EXPECT_EQ(h, 423);  // 423.33
  EXPECT_EQ(w, 2540);
}

TEST(Conversions, OtherUnitsPerPixel) {
  Int32 h = 0, w = 0;
  units::HimetricToPixelsAt(2540, 2540, 12.0f, 12.0f, h, w);
  EXPECT_EQ(h, 120);
  EXPECT_EQ(w, 120);
  // Horizontal units convert widths, vertical ones heights.
  units::HimetricToPixelsAt(2540, 2540, 15.0f, 12.0f, h, w);
  EXPECT_EQ(h, 120);
  EXPECT_EQ(w, 96);
  units::PixelsToHimetricAt(120, 96, 15.0f, 12.0f, h, w);
  EXPECT_EQ(h, 2540);
  EXPECT_EQ(w, 2540);
}

TEST(Conversions, StepsOutsideThirtyTwoBitsKeepTheirZero) {
  const struct {
    Int32 a, b;
    float unitsX, unitsY;
    Int32 outA, outB;
  } cases[] = {
      {423, 423, 0.0f, 0.0f, 0, 0},             // division by zero
      {423, 423, 15.0f, 0.0f, 0, 16},           // only the height fails
      {INT32_MAX, 423, 15.0f, 0.001f, 0, 16},   // a height past 32 bits
      {0, 0, 0.0f, 0.0f, 0, 0},                 // 0 / 0 is not a number
  };
  for (auto c : cases) {
    Int32 h = 0, w = 0;
    units::HimetricToPixelsAt(c.a, c.b, c.unitsX, c.unitsY, h, w);
    EXPECT_EQ(h, c.outA);
    EXPECT_EQ(w, c.outB);
  }
  Int32 h = 0, w = 0;
  units::PixelsToHimetricAt(INT32_MAX, 16, 15.0f, 15.0f, h, w);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(w, 423);
}

TEST(ScreenMetrics, UnitsPerPixelFromMillimetresRoundedToATenth) {
  // 56.7 x 320 / 1024 = 17.71875, shown as 17.7.
  EXPECT_FLOAT_EQ(units::UnitsPerPixelFromSize(320, 1024), 17.7f);
  EXPECT_FLOAT_EQ(units::UnitsPerPixelFromSize(240, 768), 17.7f);
  EXPECT_EQ(units::UnitsPerPixelFromSize(0, 1024), 0.0f);
  EXPECT_EQ(units::UnitsPerPixelFromSize(320, 0), 0.0f);
  // The worked example: 423 HIMETRIC is 14 pixels at 17.7 units per pixel.
  Int32 h = 0, w = 0;
  units::HimetricToPixelsAt(423, 423, 17.7f, 17.7f, h, w);
  EXPECT_EQ(h, 14);
  EXPECT_EQ(w, 14);
}

TEST_F(ScreenUnits, MetricsOfTheStandInScreen) {
  Int32 horz = 0, vert = 0, bits = 0;
  float ux = 0, uy = 0;
  ASSERT_EQ(GetScreenMetrics(horz, vert, ux, uy, bits), True16);
  EXPECT_EQ(horz, 1024);
  EXPECT_EQ(vert, 768);
  EXPECT_EQ(bits, 32);
  // 96 pixels per inch: 271 by 203 millimetres, 15.0 units per pixel.
  EXPECT_FLOAT_EQ(ux, 15.0f);
  EXPECT_FLOAT_EQ(uy, 15.0f);

  // Any UseScreen other than -1 takes this physical route.
  for (Bool16 route : {Bool16(0), Bool16(1)}) {
    Int32 ph = 0, pw = 0;
    EXPECT_EQ(HimetricToPixels(423, 2540, ph, pw, route), True16);
    EXPECT_EQ(ph, 16);
    EXPECT_EQ(pw, 96);
    EXPECT_EQ(PixelsToHimetric(16, 96, ph, pw, route), True16);
    EXPECT_EQ(ph, 423);
    EXPECT_EQ(pw, 2540);
  }
}

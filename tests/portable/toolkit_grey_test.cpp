// The toolkit's grey rule and grey drawing, through the API alone on both
// platforms: the levels, rounding and clamp of GreyColor, the greys it
// keeps, and DrawBitmapGrey in place and on a private copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/portable/portable_fixture.h"
#include "toolkit/modBitmap.h"

using namespace modBitmap;

namespace {

// The tests that need real bitmaps and a device context use this fixture, while the checks of the
// plain colour rule use TEST. A drawing test paints a source bitmap, draws it grey onto a Surface
// and reads pixels back.
class GreyDrawing : public pvtest::NoGdiLeaks {};

constexpr COLORREF kMagenta = 0xFF00FF;
constexpr COLORREF kGreen = 0x00FF00;

// The buffer is bmWidthBytes times bmHeight, so whole rows are compared, with any padding at their
// ends.
std::vector<uint8_t> BitsOf(HBITMAP bmp) {
  BITMAP bm{};
  GetObjectA(bmp, sizeof bm, &bm);
  std::vector<uint8_t> bytes(size_t(bm.bmWidthBytes) * size_t(bm.bmHeight));
  GetBitmapBits(bmp, LONG(bytes.size()), bytes.data());
  return bytes;
}

}  // namespace

TEST(GreyColor, LevelsRoundingAndClamp) {
  // The level is 0.33 red + 0.59 green + 0.11 blue, with red in the low byte. The weights add up
  // to 1.03, so light greys can pass 255: 0xFE gives 254 * 1.03 = 261.62. A keep of -1 matches
  // none of these colours.
  const struct {
    Colour color, keep, grey;
  } cases[] = {
      {0x0000FF, -1, 0x545454},  // 84.15
      {0x00FF00, -1, 0x969696},  // 150.45
      {0xFF0000, -1, 0x1C1C1C},  // 28.05
      {0x969696, -1, 0x9A9A9A},  // exactly 154.5: to the even 154
      {0xF8F8F8, -1, 0xFFFFFF},  // 255.44
      {0xF7F7F7, -1, 0xFEFEFE},  // 254.41
      {0xFEFEFE, -1, 0xFFFFFF},  // 261.62, clamped
      {0xFFFFFF, -1, 0xFFFFFF},
      {0xFF00FF, -1, 0x707070},
      {0xFF00FF, 0xFF00FF, 0xFF00FF},  // the kept colour comes back
      {0xFF00FE, 0xFF00FF, 0x707070},
      {0x000000, -1, 0x000000},
  };
  for (auto c : cases)
    EXPECT_EQ(GreyColor(c.color, c.keep), c.grey) << std::hex << c.color;
}

TEST(KeptGreys, PredicateMatchesTheList) {
  for (int level = 0; level < 256; ++level) {
    const Colour grey = level * 0x010101;
    const bool listed = std::find(KeptGreys.begin(), KeptGreys.end(), grey) != KeptGreys.end();
    EXPECT_EQ(IsKeptGrey(grey), listed) << std::hex << grey;
  }
  // Near misses: one channel off by one at either end, a bit set above the 24 colour bits, -1, and
  // a system colour reference.
  for (Colour other : {0x808081, 0x818080, 0x01808080, -1, Colour(0x80000000u | COLOR_MENU)})
    EXPECT_FALSE(IsKeptGrey(other)) << std::hex << other;
}

TEST_F(GreyDrawing, KeptGreysStayAndOtherColoursTurnGrey) {
  const COLORREF in[] = {0x808080, 0xC0C0C0, 0x909090, 0x0000FF, 0xFFFFFF, 0x000000, kMagenta};
  const COLORREF out[] = {0x808080, 0xC0C0C0, 0x949494, 0x545454, 0xFFFFFF, 0x000000, 0x707070};
  HBITMAP bmp = pvtest::PaintedBitmap(7, 3, [&](int x, int) { return in[x]; });
  pvtest::Surface dest(10, 5);
  dest.Fill(kGreen);
  // The 7 by 3 bitmap lands on x 2 to 8 and y 1 to 3, so the green points checked below lie just
  // outside it.
  ASSERT_EQ(DrawBitmapGrey(dest.dc(), bmp, 2, 1, 0, 0, 0), True16);
  for (int x = 0; x < 7; ++x) {
    EXPECT_EQ(dest.at(2 + x, 1), out[x]) << std::hex << in[x];
    EXPECT_EQ(dest.at(2 + x, 3), out[x]);
  }
  EXPECT_EQ(dest.at(1, 1), kGreen);  // drawn at the bitmap's own size
  EXPECT_EQ(dest.at(9, 1), kGreen);
  EXPECT_EQ(dest.at(2, 4), kGreen);
  DeleteObject(bmp);
}

TEST_F(GreyDrawing, InPlaceGreysTheCallersBitmapForGood) {
  // Zero asks for a private copy. Both 1 and True16 must act as in place.
  for (Bool16 inPlace : {Bool16(0), Bool16(1), True16}) {
    HBITMAP bmp = pvtest::PaintedBitmap(4, 4, [](int, int) { return COLORREF(0x0000FF); });
    // Taken before the draw, since an in-place call changes these very bits.
    const auto before = BitsOf(bmp);
    pvtest::Surface dest(4, 4);
    ASSERT_EQ(DrawBitmapGrey(dest.dc(), bmp, 0, 0, 0, 0, inPlace), True16);
    EXPECT_EQ(dest.at(3, 3), 0x545454u);
    if (inPlace == 0)
      EXPECT_EQ(BitsOf(bmp), before);
    else
      EXPECT_EQ(pvtest::PixelOf(bmp, 3, 3), 0x545454u) << inPlace;
    DeleteObject(bmp);
  }
}


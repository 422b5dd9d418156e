// The raster operations through the API alone, on both platforms: BitBlt
// over all 256 operations on colour and monochrome destinations with solid
// and 8x8 pattern brushes, against the truth table on pixels read back
// before each blit; PatBlt's pattern-only operations and its refusals.
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "tests/portable/portable_fixture.h"

namespace {

constexpr COLORREF kPalette[] = {0x000000, 0xFFFFFF, 0x123456, 0xC0C0C0, 0xA5A55A, 0x0F00F0};

int Mod(int a, int m) { return ((a % m) + m) % m; }
bool ReadsPattern(int rop) { return ((rop >> 4) ^ rop) & 0x0F; }
bool ReadsSource(int rop) { return ((rop >> 2) ^ rop) & 0x33; }

// The destination at (2, 1), the source at (srcX, srcY). A solid brush on
// a monochrome destination is black or white (the platform dithers other
// colours there, by a rule it does not document). Wine 8.0 places a pattern
// brush wrongly for about half of the operations that read pattern and
// source (the differential suite lists which), so under Wine those are left
// to it.
void RunAll256(bool monoDest, bool patterned, int srcX, int srcY, std::mt19937& rng) {
  pvtest::Surface dst(21, 6, monoDest), src(21, 6, monoDest), patBits(8, 8, monoDest);
  pvtest::PaintPixels(patBits.bitmap(), [&](int, int) { return kPalette[rng() % std::size(kPalette)]; });
  const COLORREF solid = monoDest ? 0xFFFFFF : 0x3C5A7E;
  HBRUSH brush = patterned ? CreatePatternBrush(patBits.bitmap()) : CreateSolidBrush(solid);
  HGDIOBJ oldBrush = SelectObject(dst.dc(), brush);
  SetBrushOrgEx(dst.dc(), 3, 5, nullptr);
  for (int rop = 0; rop < 256; ++rop) {
    if (pvtest::OnWine() && patterned && ReadsPattern(rop) && ReadsSource(rop)) continue;
    for (auto* s : {&dst, &src})
      pvtest::PaintPixels(s->bitmap(), [&](int, int) { return kPalette[rng() % 6]; });
    COLORREF d0[6][21], s0[6][21];
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 21; ++x) d0[y][x] = dst.at(x, y), s0[y][x] = src.at(x, y);
    ASSERT_TRUE(BitBlt(dst.dc(), 2, 1, 17, 4, src.dc(), srcX, srcY, DWORD(rop) << 16));
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 21; ++x) {
        COLORREF want = d0[y][x];
        if (x >= 2 && x < 19 && y >= 1 && y < 5) {
          COLORREF p = solid;
          if (patterned) p = pvtest::PixelOf(patBits.bitmap(), Mod(x - 3, 8), Mod(y - 5, 8));
          const COLORREF s = s0[y + srcY - 1][x + srcX - 2], d = d0[y][x];
          want = 0;
          for (int bit = 0; bit < 24; ++bit) {
            const int idx = int(((p >> bit) & 1) << 2 | ((s >> bit) & 1) << 1 | ((d >> bit) & 1));
            want |= COLORREF((rop >> idx) & 1) << bit;
          }
        }
        ASSERT_EQ(dst.at(x, y), want) << "rop " << rop << " at " << x << "," << y << " mono " << monoDest
                                      << " patterned " << patterned << " source at " << srcX << "," << srcY;
      }
  }
  SelectObject(dst.dc(), oldBrush);
  DeleteObject(brush);
}

TEST(BitBltOperations, All256AgainstTruthTable) {
  std::mt19937 rng(7);
  for (bool monoDest : {false, true})
    for (bool patterned : {false, true}) {
      RunAll256(monoDest, patterned, 3, 2, rng);
      RunAll256(monoDest, patterned, 2, 1, rng);
    }
}

TEST(PatBltOperations, PatternOnlyOperationsAndSourceOperationsRefused) {
  pvtest::Surface dst(9, 3);
  HBRUSH brush = CreateSolidBrush(0x00FF00);
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  struct Row {
    DWORD rop;
    COLORREF before, after;
  };
  const Row rows[] = {
      {PATCOPY, 0x123456, 0x00FF00},   {PATINVERT, 0x0000FF, 0x00FFFF}, {DSTINVERT, 0x0000FF, 0xFFFF00},
      {BLACKNESS, 0x123456, 0x000000}, {WHITENESS, 0x123456, 0xFFFFFF}, {0x00A000C9, 0x0000FF, 0x000000},
  };
  for (const Row& r : rows) {
    dst.Fill(r.before);
    EXPECT_TRUE(PatBlt(dst.dc(), 1, 0, 7, 3, r.rop));
    EXPECT_EQ(dst.at(4, 1), r.after) << std::hex << r.rop;
    EXPECT_EQ(dst.at(0, 1), r.before);
    EXPECT_EQ(dst.at(8, 1), r.before);
  }
  EXPECT_FALSE(PatBlt(dst.dc(), 0, 0, 4, 4, SRCCOPY));
  EXPECT_FALSE(PatBlt(HDC{}, 0, 0, 4, 4, PATCOPY));
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
}

}  // namespace

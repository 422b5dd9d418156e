// The rules around the raster operations: which DC's colours the mono and
// colour conversions use, monochrome bit offsets, blits within one DC,
// clipping at every edge, StretchBlt, GetPixel/SetPixel, FillRect and
// FrameRect, and inputs that must fail or clip instead of crashing.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "platform/gdi/objects/objects.h"
#include "platform/gdi/raster/raster.h"
#include "platform/win32.h"
#include "tests/support/gdi_fixture.h"

namespace {

using pvtest::MemorySurface;

// Writes a row-major grid of colours into a surface.
void Paint(const MemorySurface& s, int w, int h, const std::vector<COLORREF>& px) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pv::SetBitmapPixel(s.bitmap(), x, y, px[size_t(y * w + x)]);
}

std::vector<COLORREF> Read(const MemorySurface& s, int w, int h) {
  std::vector<COLORREF> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.push_back(s.at(x, y));
  return out;
}

std::vector<COLORREF> RandomPixels(int n, bool mono, std::mt19937& rng) {
  std::vector<COLORREF> px(static_cast<size_t>(n));
  for (auto& p : px) p = mono ? (rng() & 1 ? 0xFFFFFF : 0) : rng() & 0xFFFFFF;
  return px;
}

// ---- conversions ----------------------------------------------------------

TEST(BlitConversion, MonoToColourUsesDestinationTextAndBackground) {
  MemorySurface mono(8, 1, true), colour(8, 1);
  Paint(mono, 8, 1, {0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF});
  SetTextColor(mono.dc(), 0x0000FF);  // the source's colours play no part
  SetBkColor(mono.dc(), 0x00FF00);
  SetTextColor(colour.dc(), 0x112233);
  SetBkColor(colour.dc(), 0x80000000 | COLOR_HIGHLIGHT);  // system colours resolve
  const COLORREF bk = GetSysColor(COLOR_HIGHLIGHT);
  ASSERT_TRUE(BitBlt(colour.dc(), 0, 0, 8, 1, mono.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(Read(colour, 8, 1),
            (std::vector<COLORREF>{0x112233, bk, 0x112233, bk, 0x112233, 0x112233, bk, bk}));
  // SRCAND through a mask with the default black/white: black where 0.
  SetTextColor(colour.dc(), 0);
  SetBkColor(colour.dc(), 0xFFFFFF);
  colour.Fill(0x445566);
  ASSERT_TRUE(BitBlt(colour.dc(), 0, 0, 8, 1, mono.dc(), 0, 0, SRCAND));
  EXPECT_EQ(Read(colour, 8, 1),
            (std::vector<COLORREF>{0, 0x445566, 0, 0x445566, 0, 0, 0x445566, 0x445566}));
}

TEST(BlitConversion, ColourToMonoComparesWithSourceBackground) {
  MemorySurface colour(6, 1), mono(6, 1, true);
  Paint(colour, 6, 1, {0xFF00FF, 0x000000, 0xFF00FF, 0xFFFFFF, 0xFE00FF, 0xFF00FF});
  SetBkColor(colour.dc(), 0xFF00FF);
  SetBkColor(mono.dc(), 0x000000);  // the destination's colour plays no part
  ASSERT_TRUE(BitBlt(mono.dc(), 0, 0, 6, 1, colour.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(Read(mono, 6, 1), (std::vector<COLORREF>{0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0xFFFFFF}));
}

TEST(BlitConversion, PatternOnMonochromeTakesNearestOfBlackAndWhite) {
  MemorySurface mono(4, 1, true);
  for (auto [brushColour, want] : {std::pair{0x808080u, 0xFFFFFFu}, {0x7F7F7Fu, 0u}, {0xFFFFFFu, 0xFFFFFFu}}) {
    HBRUSH b = CreateSolidBrush(brushColour);
    HGDIOBJ old = SelectObject(mono.dc(), b);
    ASSERT_TRUE(PatBlt(mono.dc(), 0, 0, 4, 1, PATCOPY));
    EXPECT_EQ(mono.at(2, 0), want) << std::hex << brushColour;
    SelectObject(mono.dc(), old);
    DeleteObject(b);
  }
}

TEST(BlitConversion, MonoPatternBrushOnColourUsesTextAndBackground) {
  MemorySurface bits(8, 8, true), colour(8, 2);
  for (int x = 0; x < 8; x += 2) pv::SetBitmapPixel(bits.bitmap(), x, 0, 0xFFFFFF);
  HBRUSH b = CreatePatternBrush(bits.bitmap());
  HGDIOBJ old = SelectObject(colour.dc(), b);
  SetTextColor(colour.dc(), 0x0000AA);
  SetBkColor(colour.dc(), 0x00BB00);
  ASSERT_TRUE(PatBlt(colour.dc(), 0, 0, 8, 1, PATCOPY));
  EXPECT_EQ(colour.at(0, 0), 0x00BB00u);
  EXPECT_EQ(colour.at(1, 0), 0x0000AAu);
  SelectObject(colour.dc(), old);
  DeleteObject(b);
}

// ---- monochrome bit offsets ---------------------------------------------

TEST(BlitMono, ArbitraryBitOffsetsOnBothSides) {
  std::mt19937 rng(3);
  struct Row {
    int sx, dx, w;
  };
  const Row rows[] = {{0, 0, 16}, {3, 5, 13}, {7, 1, 30}, {1, 7, 1}, {9, 0, 40}, {0, 12, 19}, {5, 5, 50}};
  for (const Row& r : rows) {
    MemorySurface src(64, 2, true), dst(64, 2, true);
    const auto s = RandomPixels(128, true, rng), d = RandomPixels(128, true, rng);
    Paint(src, 64, 2, s);
    Paint(dst, 64, 2, d);
    for (DWORD rop : {SRCCOPY, SRCINVERT, SRCAND}) {
      Paint(dst, 64, 2, d);
      ASSERT_TRUE(BitBlt(dst.dc(), r.dx, 0, r.w, 2, src.dc(), r.sx, 0, rop));
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 64; ++x) {
          COLORREF want = d[size_t(y * 64 + x)];
          if (x >= r.dx && x < r.dx + r.w) {
            const COLORREF sv = s[size_t(y * 64 + x - r.dx + r.sx)];
            want = rop == SRCCOPY ? sv : rop == SRCINVERT ? (sv ^ want) : (sv & want);
          }
          ASSERT_EQ(dst.at(x, y), want) << "sx " << r.sx << " dx " << r.dx << " x " << x;
        }
    }
  }
}

// ---- one DC as source and destination -----------------------------------

TEST(BlitOverlap, SameDCCopiesAsIfSourceWereReadFirst) {
  std::mt19937 rng(11);
  const int H = 12;
  struct Move {
    int dx, dy;
  };
  const Move moves[] = {{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {5, 3}, {-9, -1}, {13, 0}, {-1, 1}};
  // The wide surface makes rows of several chunks.
  for (int W : {40, 1300})
  for (bool mono : {false, true})
    for (DWORD rop : {SRCCOPY, SRCINVERT, DWORD(0x00B8074A)})
      for (const Move& m : moves) {
        MemorySurface s(W, H, mono);
        const auto before = RandomPixels(W * H, mono, rng);
        Paint(s, W, H, before);
        HBRUSH brush = CreateSolidBrush(0x5A5A5A);
        HGDIOBJ old = SelectObject(s.dc(), brush);
        const int x0 = 10, y0 = 4, w = W - 20, h = 5;  // source rectangle
        ASSERT_TRUE(BitBlt(s.dc(), x0 + m.dx, y0 + m.dy, w, h, s.dc(), x0, y0, rop));
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            COLORREF want = before[size_t(y * W + x)];
            const int sx = x - m.dx, sy = y - m.dy;
            if (sx >= x0 && sx < x0 + w && sy >= y0 && sy < y0 + h) {
              const COLORREF sv = before[size_t(sy * W + sx)];
              const COLORREF p = mono ? 0 : 0x5A5A5A;  // 0x5A5A5A is nearer black
              if (rop == SRCCOPY) want = sv;
              else if (rop == SRCINVERT) want = sv ^ want;
              else want = ((p ^ want) & sv) ^ p;  // 0xB8: S ? D : P
            }
            ASSERT_EQ(s.at(x, y), want) << "mono " << mono << " rop " << std::hex << rop << std::dec
                                        << " move " << m.dx << "," << m.dy << " at " << x << "," << y;
          }
        SelectObject(s.dc(), old);
        DeleteObject(brush);
      }
}

// ---- clipping ---------------------------------------------------------------

TEST(BlitClip, DestinationEdgesAndSourceOutsideItsSurface) {
  MemorySurface src(4, 4), dst(8, 8);
  src.Fill(0x00FF00);
  struct Row {
    int x, y, w, h, sx, sy;
    RECT painted;  // destination pixels expected to change
  };
  const Row rows[] = {
      {-2, 1, 4, 2, 0, 0, {0, 1, 2, 3}},          // left edge
      {1, -3, 2, 4, 0, 0, {1, 0, 3, 1}},          // top edge
      {6, 1, 4, 2, 0, 0, {6, 1, 8, 3}},           // right edge
      {1, 6, 2, 4, 0, 0, {1, 6, 3, 8}},           // bottom edge
      {1, 1, 4, 4, -2, -1, {3, 2, 5, 5}},         // source starts left of and above its surface
      {1, 1, 4, 4, 2, 3, {1, 1, 3, 2}},           // source runs past its right and bottom
      {2, 2, 4, 4, 9, 0, {0, 0, 0, 0}},           // source entirely outside
      {INT_MAX - 1, 0, 4, 4, 0, 0, {0, 0, 0, 0}},  // coordinates far outside
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, {0, 0, 0, 0}},
      {3, 3, -3, -3, 3, 3, {0, 0, 3, 3}},  // negative extents: the rectangle lies left of and above
  };
  for (const Row& r : rows) {
    dst.Fill(0x000000);
    ASSERT_TRUE(BitBlt(dst.dc(), r.x, r.y, r.w, r.h, src.dc(), r.sx, r.sy, SRCCOPY));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool in = x >= r.painted.left && x < r.painted.right && y >= r.painted.top && y < r.painted.bottom;
        ASSERT_EQ(dst.at(x, y), in ? 0x00FF00u : 0u) << "case " << (&r - rows) << " at " << x << "," << y;
      }
  }
}

TEST(BlitClip, WindowDCOriginAndClipRectangle) {
  // A DC drawing into a surface with an origin and a clip rectangle, as a
  // window's DC does.
  pv::Surface surf;
  ASSERT_TRUE(surf.Allocate(16, 16, 32));
  HDC win = pv::CreateDisplayDC(pv::DCKind::Window, &surf, POINT{4, 4}, RECT{4, 4, 10, 10}, 0);
  ASSERT_NE(win, 0u);
  ASSERT_TRUE(PatBlt(win, -4, -4, 100, 100, WHITENESS));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(surf.Get(x, y), (x >= 4 && x < 10 && y >= 4 && y < 10) ? 0xFFFFFFu : 0u);
  EXPECT_EQ(GetPixel(win, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(GetPixel(win, 6, 0), CLR_INVALID);  // outside the clip, inside the surface
  EXPECT_EQ(GetPixel(win, -1, 0), CLR_INVALID);
  // The window DC as a source: its origin applies.
  MemorySurface dst(2, 2);
  surf.Put(5, 4, 0x123456);
  ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, win, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.at(1, 0), pv::ToColorRef(0x123456));
  ReleaseDC(0, win);
}

TEST(BlitFailures, BadHandlesAndMissingSource) {
  MemorySurface dst(4, 4);
  HBRUSH brush = CreateSolidBrush(0);
  EXPECT_FALSE(BitBlt(0, 0, 0, 4, 4, dst.dc(), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, 0, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, brush, 0, 0, SRCCOPY));  // wrong kind
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, 0x0BADF00D, 0, 0, SRCAND));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 4, 0, 0, 0, PATCOPY));  // no source needed
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 4, 0x0BADF00D, 0, 0, BLACKNESS));
  HDC gone = CreateCompatibleDC(0);
  DeleteDC(gone);
  EXPECT_FALSE(BitBlt(gone, 0, 0, 4, 4, dst.dc(), 0, 0, SRCCOPY));
  EXPECT_FALSE(StretchBlt(dst.dc(), 0, 0, 4, 4, gone, 0, 0, 2, 2, SRCCOPY));
  EXPECT_FALSE(StretchBlt(dst.dc(), 0, 0, 4, 4, dst.dc(), 0, 0, 0, 2, SRCCOPY));
  EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 0, 4, dst.dc(), 0, 0, 2, 2, SRCCOPY));
  DeleteObject(brush);
}

TEST(BlitNullBrush, PatternOperationsLeaveDestination) {
  MemorySurface src(4, 1), dst(4, 1);
  dst.Fill(0x123456);
  HGDIOBJ old = SelectObject(dst.dc(), GetStockObject(NULL_BRUSH));
  EXPECT_TRUE(PatBlt(dst.dc(), 0, 0, 4, 1, PATCOPY));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, MERGECOPY));
  EXPECT_EQ(dst.at(1, 0), 0x123456u);
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, SRCCOPY));  // no pattern: paints
  EXPECT_EQ(dst.at(1, 0), 0u);
  SelectObject(dst.dc(), old);
}

TEST(PatternBrush, AlignedToBrushOrigin) {
  MemorySurface bits(8, 8), dst(12, 3);
  pv::SetBitmapPixel(bits.bitmap(), 0, 0, 0xFFFFFF);
  HBRUSH b = CreatePatternBrush(bits.bitmap());
  HGDIOBJ old = SelectObject(dst.dc(), b);
  SetBrushOrgEx(dst.dc(), 3, 1, nullptr);
  ASSERT_TRUE(PatBlt(dst.dc(), 0, 0, 12, 3, PATCOPY));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(dst.at(x, y), (x == 3 || x == 11) && y == 1 ? 0xFFFFFFu : 0u);
  SelectObject(dst.dc(), old);
  DeleteObject(b);
}

// ---- StretchBlt ---------------------------------------------------------------

TEST(Stretch, GrowShrinkAndMirror) {
  // Source: a 4x2 row of distinct colours.
  MemorySurface src(4, 2);
  Paint(src, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  struct Row {
    int x, y, w, h, sx, sy, sw, sh;
    std::vector<COLORREF> want;  // the 8x2 destination afterwards, 0 = untouched
  };
  const Row rows[] = {
      {0, 0, 8, 2, 0, 0, 4, 2, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},  // grow 2x
      // shrink: each destination pixel is the AND of its 2x2 group (below)
      {0, 0, 2, 1, 0, 0, 4, 2, {1 & 2 & 5 & 6, 3 & 4 & 7 & 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // mirror x: a negative extent reaches left of the point and includes it
      {3, 0, -4, 2, 0, 0, 4, 2, {4, 3, 2, 1, 0, 0, 0, 0, 8, 7, 6, 5, 0, 0, 0, 0}},
      {0, 0, 4, 2, 0, 1, 4, -2, {5, 6, 7, 8, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0}},  // mirror y
      {0, 0, 6, 1, 0, 0, 3, 1, {1, 1, 2, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {-2, 0, 8, 1, 0, 0, 4, 1, {2, 2, 3, 3, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // clipped left
      {0, 0, 8, 1, 2, 0, 4, 1, {3, 3, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // source past edge
  };
  for (const Row& r : rows) {
    MemorySurface dst(8, 2);
    ASSERT_TRUE(StretchBlt(dst.dc(), r.x, r.y, r.w, r.h, src.dc(), r.sx, r.sy, r.sw, r.sh, SRCCOPY));
    EXPECT_EQ(Read(dst, 8, 2), r.want) << "case " << (&r - rows);
  }
}

// Shrinking in the default stretch mode (BLACKONWHITE): each destination
// pixel is the AND of the source pixels whose centres fall to it. 5 to 2
// groups the pixels 0-2 and 3-4; mirrored, the groups are counted from the
// far end (4-2, then 1-0), as Wine 8.0 draws it too.
TEST(Stretch, ShrinkingAndsEachGroup) {
  MemorySurface src(5, 1);
  Paint(src, 5, 1, {0xFFFFFE, 0xFFFFFD, 0xFFFFFB, 0xFFFFF7, 0xFFFFEF});
  MemorySurface dst(2, 1);
  ASSERT_TRUE(StretchBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 5, 1, SRCCOPY));
  EXPECT_EQ(Read(dst, 2, 1), (std::vector<COLORREF>{0xFFFFF8, 0xFFFFE7}));
  ASSERT_TRUE(StretchBlt(dst.dc(), 1, 0, -2, 1, src.dc(), 0, 0, 5, 1, SRCCOPY));
  EXPECT_EQ(Read(dst, 2, 1), (std::vector<COLORREF>{0xFFFFE3, 0xFFFFFC}));
}

TEST(Stretch, MonochromeConversionsAndOperations) {
  MemorySurface mono(2, 1, true), colour(4, 1);
  Paint(mono, 2, 1, {0xFFFFFF, 0});
  SetTextColor(colour.dc(), 0x0000FF);
  SetBkColor(colour.dc(), 0x00FF00);
  ASSERT_TRUE(StretchBlt(colour.dc(), 0, 0, 4, 1, mono.dc(), 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(Read(colour, 4, 1), (std::vector<COLORREF>{0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF}));
  // Colour to mono, shrinking, compares with the source's background colour.
  MemorySurface m2(2, 1, true);
  SetBkColor(colour.dc(), 0x0000FF);
  ASSERT_TRUE(StretchBlt(m2.dc(), 0, 0, 2, 1, colour.dc(), 0, 0, 4, 1, SRCCOPY));
  EXPECT_EQ(Read(m2, 2, 1), (std::vector<COLORREF>{0, 0xFFFFFF}));
  // A three-operand operation while stretching.
  colour.Fill(0x0000FF);
  SetBkColor(colour.dc(), 0x00FF00);
  ASSERT_TRUE(StretchBlt(colour.dc(), 0, 0, 4, 1, mono.dc(), 0, 0, 2, 1, SRCINVERT));
  EXPECT_EQ(Read(colour, 4, 1), (std::vector<COLORREF>{0x00FFFF, 0x00FFFF, 0, 0}));
}

TEST(Stretch, WithinOneDCReadsTheSourceFirst) {
  MemorySurface s(8, 1);
  Paint(s, 8, 1, {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_TRUE(StretchBlt(s.dc(), 0, 0, 8, 1, s.dc(), 0, 0, 4, 1, SRCCOPY));
  EXPECT_EQ(Read(s, 8, 1), (std::vector<COLORREF>{1, 1, 2, 2, 3, 3, 4, 4}));
}

// Whole factors (a picture shown at the desktop scale) take a path of their
// own: the same words as the general path, alpha bytes included, growing
// and shrinking, one axis or both, at an offset, and where the rectangle
// leaves the destination or the source (which the general path keeps).
TEST(Stretch, WholeFactorsPaintWhatTheGeneralPathPaints) {
  struct Row {
    int x, y, w, h, sx, sy, sw, sh;
  };
  const Row rows[] = {
      {0, 0, 24, 24, 0, 0, 12, 12}, {5, 3, 36, 36, 0, 0, 12, 12}, {1, 2, 36, 12, 2, 0, 12, 12},
      {0, 0, 12, 24, 0, 0, 12, 12}, {2, 2, 6, 6, 0, 0, 12, 12},  {0, 1, 4, 12, 0, 0, 12, 12},
      {3, 0, 5, 5, 1, 1, 10, 10},   {30, 30, 24, 24, 0, 0, 12, 12}, {0, 0, 24, 24, 6, 6, 12, 12},
      {-4, 0, 24, 24, 0, 0, 12, 12}, {0, 0, 12, 4, 0, 0, 12, 12}, {7, 7, 3, 3, 0, 0, 12, 12},
  };
  std::mt19937 rng(77);
  MemorySurface src(12, 12);
  std::vector<uint32_t> words(144);
  for (uint32_t& w : words) w = uint32_t(rng());
  ASSERT_EQ(SetBitmapBits(src.bitmap(), LONG(words.size() * 4), words.data()), LONG(words.size() * 4));
  const bool was = pv::FastPathsEnabled();
  for (const Row& r : rows) {
    std::vector<uint32_t> before(48 * 48);
    for (uint32_t& w : before) w = uint32_t(rng());
    std::vector<uint32_t> got[2];
    for (int fast = 0; fast < 2; ++fast) {
      MemorySurface dst(48, 48);
      SetBitmapBits(dst.bitmap(), LONG(before.size() * 4), before.data());
      pv::SetFastPathsEnabled(fast == 1);
      EXPECT_TRUE(StretchBlt(dst.dc(), r.x, r.y, r.w, r.h, src.dc(), r.sx, r.sy, r.sw, r.sh, SRCCOPY));
      got[fast].resize(before.size());
      GetBitmapBits(dst.bitmap(), LONG(before.size() * 4), got[fast].data());
    }
    pv::SetFastPathsEnabled(was);
    EXPECT_EQ(got[1], got[0]) << "case " << (&r - rows);
    EXPECT_NE(got[1], before) << "case " << (&r - rows);
  }
}

// ---- pixels ---------------------------------------------------------------------

TEST(Pixels, GetAndSetWithinTheSurface) {
  MemorySurface colour(4, 4), mono(4, 4, true);
  EXPECT_EQ(SetPixel(colour.dc(), 1, 2, 0x123456), 0x123456u);
  EXPECT_EQ(GetPixel(colour.dc(), 1, 2), 0x123456u);
  EXPECT_EQ(SetPixel(colour.dc(), 0, 0, 0x80000000 | COLOR_MENU), GetSysColor(COLOR_MENU));
  EXPECT_EQ(SetPixel(mono.dc(), 3, 3, 0x909090), 0xFFFFFFu);  // nearest of black and white
  EXPECT_EQ(GetPixel(mono.dc(), 3, 3), 0xFFFFFFu);
  EXPECT_EQ(SetPixel(mono.dc(), 3, 3, 0x707070), 0u);
  EXPECT_EQ(GetPixel(mono.dc(), 3, 3), 0u);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {INT_MIN, INT_MAX}}) {
    EXPECT_EQ(GetPixel(colour.dc(), x, y), CLR_INVALID);
    EXPECT_EQ(SetPixel(colour.dc(), x, y, 0), CLR_INVALID);
  }
  EXPECT_EQ(GetPixel(0, 0, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(0x12345678, 0, 0, 0), CLR_INVALID);
}

// ---- FillRect and FrameRect ------------------------------------------------------

TEST(FillRect, ExclusiveEdgesClippedAndSystemColourBrushes) {
  MemorySurface dst(6, 6);
  HBRUSH red = CreateSolidBrush(0x0000FF);
  RECT r{1, 2, 4, 5};
  EXPECT_NE(FillRect(dst.dc(), &r, red), 0);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(dst.at(x, y), (x >= 1 && x < 4 && y >= 2 && y < 5) ? 0x0000FFu : 0u);
  RECT all{-100, -100, 100, 100};
  EXPECT_NE(FillRect(dst.dc(), &all, HBRUSH(COLOR_HIGHLIGHT + 1)), 0);
  EXPECT_EQ(dst.at(5, 5), GetSysColor(COLOR_HIGHLIGHT));
  RECT inverted{4, 4, 1, 1};
  EXPECT_NE(FillRect(dst.dc(), &inverted, red), 0);
  EXPECT_EQ(dst.at(2, 2), GetSysColor(COLOR_HIGHLIGHT));
  RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_NE(FillRect(dst.dc(), &huge, red), 0);
  EXPECT_EQ(dst.at(0, 0), 0x0000FFu);
  EXPECT_EQ(FillRect(dst.dc(), nullptr, red), 0);
  EXPECT_EQ(FillRect(dst.dc(), &r, 0), 0);
  EXPECT_EQ(FillRect(dst.dc(), &r, 0x0BADF00D), 0);
  EXPECT_EQ(FillRect(0, &r, red), 0);
  DeleteObject(red);
}

TEST(FrameRect, OnePixelBorder) {
  MemorySurface dst(7, 6);
  HBRUSH b = CreateSolidBrush(0xFFFFFF);
  RECT r{1, 1, 6, 5};
  EXPECT_NE(FrameRect(dst.dc(), &r, b), 0);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 7; ++x) {
      const bool border = (x == 1 || x == 5) && y >= 1 && y <= 4 ? true : (y == 1 || y == 4) && x >= 1 && x <= 5;
      ASSERT_EQ(dst.at(x, y), border ? 0xFFFFFFu : 0u) << x << "," << y;
    }
  RECT empty{3, 3, 3, 5};
  dst.Fill(0);
  EXPECT_NE(FrameRect(dst.dc(), &empty, b), 0);
  EXPECT_EQ(dst.at(3, 3), 0u);
  EXPECT_EQ(FrameRect(dst.dc(), &r, 0), 0);
  DeleteObject(b);
}

}  // namespace

// An edge written a band of rows at a time: the pixels of the nested
// one-pixel DrawEdge calls, whatever the bands, for every line width and
// kind of edge; and nothing drawn where the rows cannot be written.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/user/drawing/edge_rows.h"
#include "platform/win32.h"
#include "tests/support/gdi_fixture.h"

namespace {

using pvtest::MemorySurface;

std::vector<COLORREF> Pixels(const MemorySurface& s, int w, int h) {
  std::vector<COLORREF> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.push_back(s.at(x, y));
  return out;
}

void Scribble(const MemorySurface& s, int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(s.dc(), x, y, rng() & 0xFFFFFF);
}

// Each line of the edge `width` pixels wide, as nested DrawEdge calls draw it.
void NestedEdges(HDC dc, RECT r, UINT edge, int width) {
  for (UINT line : {UINT(edge & BDR_OUTER), UINT(edge & BDR_INNER)})
    if (line)
      for (int k = 0; k < width; ++k) DrawEdge(dc, &r, line, BF_RECT | BF_ADJUST);
}

TEST(EdgeRows, BandsOfRowsDrawWhatNestedEdgesDraw) {
  constexpr int kW = 48, kH = 40;
  std::mt19937 rng(9);
  int drawn = 0;
  for (int width = 1; width <= 3; ++width)
    for (UINT edge : {UINT(EDGE_RAISED), UINT(EDGE_SUNKEN), UINT(BDR_RAISEDINNER), UINT(BDR_SUNKENOUTER)})
      for (const RECT& r : {RECT{3, 2, 45, 37}, RECT{0, 0, kW, kH}, RECT{5, 6, 5 + 4 * width + 1, 6 + 4 * width + 1}}) {
        SCOPED_TRACE(testing::Message() << "width " << width << " edge " << edge << " rect " << r.left << ","
                                        << r.top << "," << r.right << "," << r.bottom);
        MemorySurface want(kW, kH), got(kW, kH);
        Scribble(want, kW, kH, unsigned(drawn));
        Scribble(got, kW, kH, unsigned(drawn));
        NestedEdges(want.dc(), r, edge, width);
        // Bands of 1 to 9 rows from above the rectangle to below it.
        for (int top = -3; top < kH + 3;) {
          const int bottom = top + 1 + int(rng() % 9);
          ASSERT_TRUE(pv::DrawEdgeRows(got.dc(), r, edge, width, top, bottom));
          top = bottom;
        }
        EXPECT_EQ(Pixels(got, kW, kH), Pixels(want, kW, kH));
        ++drawn;
      }
  EXPECT_EQ(drawn, 36);
}

TEST(EdgeRows, NothingIsDrawnWhereTheRowsCannotBeWritten) {
  MemorySurface s(20, 20), mono(20, 20, true);
  s.Fill(0x123456);
  const std::vector<COLORREF> before = Pixels(s, 20, 20);
  EXPECT_FALSE(pv::DrawEdgeRows(s.dc(), {-1, 0, 10, 10}, EDGE_RAISED, 1, 0, 20));  // past the clip
  EXPECT_FALSE(pv::DrawEdgeRows(s.dc(), {0, 0, 21, 10}, EDGE_RAISED, 1, 0, 20));
  EXPECT_FALSE(pv::DrawEdgeRows(s.dc(), {0, 0, 12, 12}, EDGE_RAISED, 3, 0, 20));  // rings that meet
  EXPECT_FALSE(pv::DrawEdgeRows(s.dc(), {0, 0, 12, 12}, 0, 1, 0, 20));            // no line
  EXPECT_FALSE(pv::DrawEdgeRows(mono.dc(), {0, 0, 12, 12}, EDGE_RAISED, 1, 0, 20));
  EXPECT_FALSE(pv::DrawEdgeRows(0, {0, 0, 12, 12}, EDGE_RAISED, 1, 0, 20));
  EXPECT_EQ(Pixels(s, 20, 20), before);
}

}  // namespace

// Object life cycle of the graphics stand-in: memory DC defaults, selection
// rules, deletion rules, bitmap records and live counts.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/diagnostics.h"
#include "platform/gdi/objects/objects.h"
#include "platform/win32.h"
#include "tests/support/gdi_fixture.h"

using pv::LiveGdiObjects;

TEST(MemoryDC, StartsWithPlatformDefaults) {
  HDC screen = GetDC(GetDesktopWindow());
  ASSERT_NE(screen, 0u);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(GetDesktopWindow(), screen);
  ASSERT_NE(dc, 0u);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetTextColor(dc), 0x000000u);
  EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  EXPECT_EQ(SetTextColor(dc, 0x123456), 0x000000u);
  EXPECT_EQ(GetTextColor(dc), 0x123456u);
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(MemoryDC, CompatibleBitmapFollowsSelectedFormat) {
  HDC screen = GetDC(0);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP mono = CreateCompatibleBitmap(dc, 8, 8);
  HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
  BITMAP bm{};
  GetObjectA(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(bm.bmWidthBytes, 2);
  GetObjectA(colour, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(bm.bmWidthBytes, 32);
  HGDIOBJ old = SelectObject(dc, colour);
  HBITMAP colour2 = CreateCompatibleBitmap(dc, 4, 4);
  GetObjectA(colour2, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  SelectObject(dc, old);
  for (HBITMAP b : {mono, colour, colour2}) EXPECT_TRUE(DeleteObject(b));
  DeleteDC(dc);
  ReleaseDC(0, screen);
}

TEST(Selection, BitmapLivesInOneDCAndCannotBeDeletedWhileSelected) {
  const int before = LiveGdiObjects();
  HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
  HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
  HGDIOBJ oldA = SelectObject(a, bmp);
  EXPECT_NE(oldA, 0u);
  EXPECT_EQ(SelectObject(b, bmp), 0u);
  EXPECT_FALSE(DeleteObject(bmp));
  EXPECT_EQ(SelectObject(a, oldA), bmp);
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_FALSE(DeleteObject(bmp));  // stale now

  HPEN pen = CreatePen(PS_SOLID, 0, 0xFF);
  HGDIOBJ oldPen = SelectObject(a, pen);
  EXPECT_FALSE(DeleteObject(pen));
  SelectObject(a, oldPen);
  EXPECT_TRUE(DeleteObject(pen));
  DeleteDC(a);
  DeleteDC(b);
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(Selection, DeleteDCReleasesWhatItHeld) {
  const int before = LiveGdiObjects();
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bmp = CreateBitmap(4, 4, 1, 1, nullptr);
  HBRUSH brush = CreateSolidBrush(0x00FF00);
  SelectObject(dc, bmp);
  SelectObject(dc, brush);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(Bitmaps, UnreasonableSizesFailCleanly) {
  const int before = LiveGdiObjects();
  struct Case { int w, h; UINT planes, bpp; };
  for (Case c : {Case{0, 4, 1, 32}, Case{4, -1, 1, 32}, Case{100000, 100000, 1, 32},
                 Case{INT32_MAX, 1, 1, 1}, Case{4, 4, 2, 32}, Case{4, 4, 1, 24}}) {
    EXPECT_EQ(CreateBitmap(c.w, c.h, c.planes, c.bpp, nullptr), 0u) << c.w << "x" << c.h;
  }
  HDC screen = GetDC(0);
  EXPECT_EQ(CreateCompatibleBitmap(screen, -5, 5), 0u);
  ReleaseDC(0, screen);
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(Bitmaps, InitialBitsUseWordAlignedRows) {
  const uint8_t bits[] = {0xA0, 0x00, 0x50, 0x00};  // 3x2 monochrome
  HBITMAP bmp = CreateBitmap(3, 2, 1, 1, bits);
  EXPECT_EQ(pv::BitmapPixel(bmp, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(pv::BitmapPixel(bmp, 1, 0), 0u);
  EXPECT_EQ(pv::BitmapPixel(bmp, 2, 0), 0xFFFFFFu);
  EXPECT_EQ(pv::BitmapPixel(bmp, 1, 1), 0xFFFFFFu);
  EXPECT_EQ(pv::BitmapPixel(bmp, 3, 0), CLR_INVALID);
  DeleteObject(bmp);
}

// GetDIBits at 4 and 8 bits a pixel: the DIB gets a colour table (the
// standard VGA palette; a mix of 256 holding the default palette's 20
// colours first and last), each pixel the index of its nearest entry; at 16
// bits 5-5-5 with no table.
TEST(Bitmaps, GetDIBitsAtFourAndEightBitsMakesTheColourTable) {
  HDC screen = GetDC(GetDesktopWindow());
  HBITMAP bmp = CreateCompatibleBitmap(screen, 4, 1);
  HDC mem = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mem, bmp);
  const COLORREF colours[4] = {RGB(0xC0, 0xC0, 0xC0), RGB(0x80, 0x80, 0x80), RGB(0x33, 0x66, 0x99),
                               RGB(0xFF, 0xFB, 0xF0)};
  for (int x = 0; x < 4; ++x) SetPixel(mem, x, 0, colours[x]);
  SelectObject(mem, old);
  DeleteDC(mem);
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD table[256];
  } info{};
  auto ask = [&](WORD bits, void* out) {
    info = {};
    info.h.biSize = sizeof info.h;
    info.h.biWidth = 4;
    info.h.biHeight = 1;
    info.h.biPlanes = 1;
    info.h.biBitCount = bits;
    return GetDIBits(screen, bmp, 0, 1, out, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  };
  auto entry = [&](int i) {
    return uint32_t(info.table[i].rgbRed) << 16 | uint32_t(info.table[i].rgbGreen) << 8 | info.table[i].rgbBlue;
  };

  uint8_t four[4] = {};
  ASSERT_EQ(ask(4, four), 1);
  EXPECT_EQ(info.h.biClrUsed, 0u);
  const uint32_t vga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                            0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(entry(i), vga[i]) << i;
  EXPECT_EQ(four[0], 0x87) << "light grey, then dark grey";
  EXPECT_EQ(four[1], 0x6F) << "0x336699 is nearest dark cyan; cream nearest white";

  uint8_t eight[4] = {};
  ASSERT_EQ(ask(8, eight), 1);
  const uint32_t first[10] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                              0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
  const uint32_t last[10] = {0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00,
                             0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(entry(i), first[i]) << i;
    EXPECT_EQ(entry(246 + i), last[i]) << 246 + i;
  }
  // Each of the four colours is in the table: the pixel names its entry.
  const uint32_t rgb[4] = {0xC0C0C0, 0x808080, 0x336699, 0xFFFBF0};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(entry(eight[x]), rgb[x]) << x;
  EXPECT_EQ(eight[3], 246);

  // With no bits the table and the sizes are filled in all the same.
  ASSERT_NE(ask(8, nullptr), 0);
  EXPECT_EQ(entry(255), 0xFFFFFFu);
  EXPECT_EQ(info.h.biSizeImage, 4u);

  uint16_t sixteen[4] = {};
  ASSERT_EQ(ask(16, sixteen), 1);
  EXPECT_EQ(sixteen[2], (0x33 >> 3) << 10 | (0x66 >> 3) << 5 | (0x99 >> 3));
  DeleteObject(bmp);
  ReleaseDC(GetDesktopWindow(), screen);
}

// The window manager's shared fonts: one object for each LOGFONTA, handed
// out again, left by DeleteObject and by the live-object count; past a few,
// the oldest that no DC holds is freed, never one a DC holds.
TEST(SharedFonts, OneForEachLogFontKeptAndNotCounted) {
  const int fonts = pv::LiveObjects(pv::ObjectKind::Font);
  LOGFONTA lf{};
  lf.lfHeight = -11;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  const HFONT a = pv::SharedFont(lf);
  ASSERT_NE(a, HFONT(0));
  EXPECT_EQ(pv::SharedFont(lf), a);
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_EQ(pv::SharedFont(lf), a);
  EXPECT_EQ(pv::LiveObjects(pv::ObjectKind::Font), fonts);

  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, a);
  for (int h = 1; h <= 20; ++h) {  // many others, each made and then replaced
    LOGFONTA other = lf;
    other.lfHeight = -11 - h;
    EXPECT_NE(pv::SharedFont(other), a);
  }
  EXPECT_EQ(pv::SharedFont(lf), a);  // held by the DC all along, so kept
  TEXTMETRICA tm{};
  EXPECT_TRUE(GetTextMetricsA(dc, &tm));
  SelectObject(dc, old);
  DeleteDC(dc);
  EXPECT_EQ(pv::LiveObjects(pv::ObjectKind::Font), fonts);
}

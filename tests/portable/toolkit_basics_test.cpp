// The toolkit's elementary routines, on both platforms: colour translation,
// the scratch DC life cycle, plain icon drawing, icon bitmaps, bitmap
// geometry and the two small queries; and that none of them leaves a
// graphics object behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "tests/portable/portable_fixture.h"
#include "toolkit/modBitmap.h"

using namespace modBitmap;
using pvtest::LiveGdi;
using MemorySurface = pvtest::Surface;

namespace {

// A handle of type H with a made-up value, on either platform (handles are
// integers on the stand-in, pointers on the platform).
template <class H>
H Made(uint32_t value) {
  if constexpr (std::is_pointer_v<H>)
    return reinterpret_cast<H>(uintptr_t(value));
  else
    return H(value);
}


// A 2x2 icon, opaque red on the top row and transparent below.
struct SmallIcon {
  HBITMAP mask = CreateBitmap(2, 2, 1, 1, nullptr);
  HBITMAP color = CreateBitmap(2, 2, 1, 32, nullptr);
  HICON icon = 0;
  SmallIcon() {
    for (int x = 0; x < 2; ++x) {
      pvtest::SetPixelOf(mask, x, 1, 0xFFFFFF);
      pvtest::SetPixelOf(color, x, 0, 0x0000FF);
    }
    icon = CreateIconFromBitmaps(mask, color);
  }
  ~SmallIcon() {
    DestroyIcon(icon);
    DeleteObject(mask);
    DeleteObject(color);
  }
};

}  // namespace

TEST(TranslateColor, PlainSystemAndInvalidValues) {
  const struct {
    Colour in;
    Colour out;
  } cases[] = {
      {0x00FF00FF, 0x00FF00FF},
      {0x00000000, 0x00000000},
      {-1, -1},
      {Colour(0x80000000u | COLOR_MENU), Colour(GetSysColor(COLOR_MENU))},
      {Colour(0x80000000u | COLOR_HIGHLIGHT), Colour(GetSysColor(COLOR_HIGHLIGHT))},
      {0x05000000, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateColor(c.in, 0), c.out) << std::hex << c.in;

  // A system colour translates to its current value.
  const int index = COLOR_MENU;
  const COLORREF saved = GetSysColor(index), changed = 0x123456;
  SetSysColors(1, &index, &changed);
  EXPECT_EQ(TranslateColor(Colour(0x80000004u)), Colour(changed));
  SetSysColors(1, &index, &saved);
}

TEST(ToolkitMemoryDC, LifeCycleLeavesNothingBehind) {
  const int before = LiveGdi();
  HDC dc = CreateMemoryDC();
  ASSERT_TRUE(dc);
  EXPECT_EQ(GetObjectType(dc), OBJ_MEMDC);
  // It starts with the 1x1 monochrome bitmap, so compatible bitmaps are mono.
  BITMAP bm{};
  ASSERT_NE(GetObjectA(GetSelectedBitmap(dc), sizeof bm, &bm), 0);
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);

  HGDIOBJ saved = 0;
  HBITMAP bmp = CreateCompatibleBitmap(dc, 8, 8);
  ASSERT_EQ(SelectAndSave(dc, bmp, saved), True16);
  EXPECT_EQ(GetSelectedBitmap(dc), bmp);
  EXPECT_TRUE(saved);
  EXPECT_EQ(FreeMemoryDC(dc, saved), True16);  // puts the stock bitmap back, deletes bmp
  EXPECT_FALSE(dc);
  EXPECT_FALSE(saved);
  EXPECT_EQ(GetObjectType(bmp), 0u);
  EXPECT_EQ(LiveGdi(), before);
}

TEST(ToolkitMemoryDC, ZeroAndBadHandles) {
  HDC dc = CreateMemoryDC();
  const HGDIOBJ sentinel = Made<HGDIOBJ>(0x1234);

  // SelectAndSave refuses 0 for either handle and leaves hPrevious alone.
  HGDIOBJ prev = sentinel;
  EXPECT_EQ(SelectAndSave(0, GetStockObject(BLACK_PEN), prev), False16);
  EXPECT_EQ(SelectAndSave(dc, 0, prev), False16);
  EXPECT_EQ(prev, sentinel);
  // A selection that fails still counts as done and hands back 0.
  EXPECT_EQ(SelectAndSave(dc, Made<HGDIOBJ>(0x0BADF00D), prev), True16);
  EXPECT_FALSE(prev);

  // hSaved 0: only the DC is deleted; the bitmap in it stays the caller's.
  HBITMAP bmp = CreateBitmap(4, 4, 1, 1, nullptr);
  SelectObject(dc, bmp);
  HGDIOBJ none = 0;
  EXPECT_EQ(FreeMemoryDC(dc, none), True16);
  EXPECT_FALSE(dc);
  EXPECT_EQ(GetObjectType(bmp), OBJ_BITMAP);
  EXPECT_TRUE(DeleteObject(bmp));

  // A 0 DC does nothing; a stale one fails and is left as it was.
  HGDIOBJ kept = sentinel;
  EXPECT_EQ(FreeMemoryDC(dc, kept), False16);
  EXPECT_EQ(kept, sentinel);
  HDC stale = CreateMemoryDC();
  DeleteDC(stale);
  HDC staleCopy = stale;
  HGDIOBJ noSaved = 0;
  EXPECT_EQ(FreeMemoryDC(staleCopy, noSaved), False16);
  EXPECT_EQ(staleCopy, stale);

  EXPECT_FALSE(GetSelectedBitmap(0));
  EXPECT_FALSE(GetSelectedBitmap(stale));
}

TEST(DrawIconAt, OwnSizeGivenSizeAndRefusals) {
  SmallIcon si;
  ASSERT_TRUE(si.icon);
  const COLORREF back = 0x336699;
  const struct {
    Int32 height, width;
    int lastRedX, lastRedY;  // the bottom right red pixel
  } cases[] = {{0, 0, 1, 0}, {4, 4, 3, 1}, {2, 6, 5, 0}};
  for (const auto& c : cases) {
    MemorySurface s(8, 8);
    s.Fill(back);
    EXPECT_EQ(DrawIconAt(s.dc(), si.icon, 0, 0, c.height, c.width), True16);
    EXPECT_EQ(s.at(c.lastRedX, c.lastRedY), 0x0000FFu);
    EXPECT_EQ(s.at(c.lastRedX + 1, c.lastRedY), back);
    EXPECT_EQ(s.at(c.lastRedX, c.lastRedY + 1), back);  // transparent row
  }
  MemorySurface s(4, 4);
  EXPECT_EQ(DrawIconFrame(s.dc(), si.icon, 1, 1, 0, 0, 5), True16);  // static: step ignored
  EXPECT_EQ(s.at(1, 1), 0x0000FFu);
  EXPECT_EQ(DrawIconAt(0, si.icon, 0, 0, 0, 0), False16);
  EXPECT_EQ(DrawIconAt(s.dc(), 0, 0, 0, 0, 0), False16);
  EXPECT_EQ(DrawIconAt(s.dc(), Made<HICON>(0x0BADF00D), 0, 0, 0, 0), False16);
  EXPECT_EQ(DrawIconAt(s.dc(), si.icon, 0, 0, -1, -1), False16);
}

TEST(IconBitmaps, ComeOutNewAndGoInAsCopies) {
  const int before = LiveGdi();
  {
    SmallIcon si;
    HBITMAP mask = Made<HBITMAP>(0x1111), color = Made<HBITMAP>(0x2222);
    EXPECT_EQ(GetIconBitmaps(0, mask, color), False16);
    EXPECT_EQ(GetIconBitmaps(HICON(HANDLE(si.mask)), mask, color), False16);  // a bitmap is no icon
    EXPECT_EQ(mask, Made<HBITMAP>(0x1111));
    EXPECT_EQ(color, Made<HBITMAP>(0x2222));

    ASSERT_EQ(GetIconBitmaps(si.icon, mask, color), True16);
    EXPECT_NE(mask, si.mask);
    EXPECT_EQ(pvtest::PixelOf(color, 1, 0), 0x0000FFu);
    EXPECT_EQ(pvtest::PixelOf(mask, 1, 1), 0xFFFFFFu);

    HCURSOR cursor = CreateCursorFromBitmaps(mask, color, 1, 0);
    ASSERT_TRUE(cursor);
    ICONINFO ii{};
    ASSERT_TRUE(GetIconInfo(cursor, &ii));
    EXPECT_EQ(ii.fIcon, FALSE);
    EXPECT_EQ(ii.xHotspot, 1u);
    DeleteObject(ii.hbmMask);
    DeleteObject(ii.hbmColor);
    DestroyCursor(cursor);

    // A monochrome icon's bitmaps have no colour bitmap, which the toolkit
    // does not take back.
    HBITMAP monoBits = CreateBitmap(2, 4, 1, 1, nullptr);
    ICONINFO monoInfo{TRUE, 0, 0, monoBits, 0};
    HICON mono = CreateIconIndirect(&monoInfo);
    HBITMAP mMask{}, mColor = Made<HBITMAP>(0x3333);
    ASSERT_EQ(GetIconBitmaps(mono, mMask, mColor), True16);
    EXPECT_FALSE(mColor);
    EXPECT_FALSE(CreateIconFromBitmaps(mMask, mColor));
    EXPECT_FALSE(CreateIconFromBitmaps(0, color));
    EXPECT_FALSE(CreateCursorFromBitmaps(mMask, 0, 0, 0));
    EXPECT_FALSE(CreateIconFromBitmaps(mask, Made<HBITMAP>(0x0BADF00D)));
    for (HBITMAP b : {mMask, monoBits, mask, color}) EXPECT_TRUE(DeleteObject(b));
    DestroyIcon(mono);
  }
  EXPECT_EQ(LiveGdi(), before);
}

TEST(GetBitmapInfo, SizesAtTwentyFourBitsWithPaddedRows) {
  const struct {
    int w, h, bpp;
    double imageSize;
  } cases[] = {{16, 16, 32, 768}, {5, 2, 32, 32}, {5, 2, 1, 32}, {1, 1, 1, 4}};
  for (const auto& c : cases) {
    HBITMAP b = CreateBitmap(c.w, c.h, 1, c.bpp, nullptr);
    Int32 h = 0, w = 0;
    Int16 bits = 0;
    double size = 0;
    EXPECT_EQ(GetBitmapInfo(b, h, w, bits, size), True16);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(bits, c.bpp);
    EXPECT_EQ(size, c.imageSize);
    DeleteObject(b);
  }
  HBITMAP stale = CreateBitmap(2, 2, 1, 1, nullptr);
  DeleteObject(stale);
  for (HBITMAP bad : {HBITMAP{}, stale, HBITMAP(GetStockObject(WHITE_BRUSH)), Made<HBITMAP>(0x0BADF00D)}) {
    Int32 h = 7, w = 7;
    Int16 bits = 7;
    double size = 7;
    EXPECT_EQ(GetBitmapInfo(bad, h, w, bits, size), False16);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(bits, 0);
    EXPECT_EQ(size, 0);
  }
}

TEST(InvalidateWindow, DesktopAndBadWindows) {
  EXPECT_EQ(InvalidateWindow(GetDesktopWindow()), True16);
  EXPECT_EQ(InvalidateWindow(Made<HWND>(0x0BADF00D)), False16);
}

TEST(ToolkitBasics, RepeatedUseKeepsTheObjectCount) {
  SmallIcon si;
  MemorySurface target(8, 8);
  const int before = LiveGdi();
  for (int i = 0; i < 100; ++i) {
    HDC dc = CreateMemoryDC();
    HGDIOBJ saved = 0;
    SelectAndSave(dc, CreateCompatibleBitmap(dc, 4, 4), saved);
    FreeMemoryDC(dc, saved);
    DrawIconAt(target.dc(), si.icon, 0, 0, 0, 0);
    HBITMAP m = 0, c = 0;
    GetIconBitmaps(si.icon, m, c);
    HICON copy = CreateIconFromBitmaps(m, c);
    DestroyIcon(copy);
    DeleteObject(m);
    DeleteObject(c);
    Int32 h, w;
    Int16 bits;
    double size;
    GetBitmapInfo(si.color, h, w, bits, size);
    TranslateColor(Colour(0x80000005u));
    GetSelectedBitmap(target.dc());
  }
  EXPECT_EQ(LiveGdi(), before);
}

// The desktop at a whole-number scale: metrics, system fonts and device caps
// at 96 x N dots per inch, and the engine's ScaleWithSystem, whose File menu
// at 2x has exactly twice the item rectangles, picture squares and check
// glyph of the one at 1x, with the text on the font's own baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/cPictavo.h"
#include "platform/diagnostics.h"
#include "platform/gdi/objects/objects.h"
#include "platform/gdi/surface/surface.h"
#include "platform/presenter.h"
#include "platform/user/windows/introspect.h"
#include "platform/win32.h"
#include "tests/support/memory_presenter.h"
#include "tests/support/menu_window_fixture.h"
#include "tests/support/picture_objects.h"
#include "tests/support/ui_driver.h"

namespace {

using pvtest::MenuRow;
using pvtest::MenuWindow;

// The scale is process-wide: every test leaves the desktop at 1.
class DesktopScale : public ::testing::Test {
 protected:
  void TearDown() override {
    modPictavo::gEngineMain.reset();
    pvtest::ResetRecorder();
    EXPECT_TRUE(pv::SetDesktopScale(1));
  }
};

TEXTMETRICA MetricsOf(HFONT font) {
  TEXTMETRICA tm{};
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, font);
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  return tm;
}

TEST_F(DesktopScale, MetricsFontsAndDeviceCapsFollowTheScale) {
  struct Row {
    int scale;
    int menuFont, systemFont;  // lfHeight: 8 and 10 points at 96 x N dots per inch
  };
  for (const Row& row : {Row{1, -11, -13}, Row{2, -21, -27}, Row{3, -32, -40}}) {
    SCOPED_TRACE(row.scale);
    ASSERT_TRUE(pv::SetDesktopScale(row.scale));
    const int n = row.scale;
    const struct {
      int index, at96;
    } metrics[] = {{SM_CYMENU, 19},     {SM_CXMENUCHECK, 13}, {SM_CYMENUCHECK, 13}, {SM_CXBORDER, 1},
                   {SM_CYCAPTION, 19},  {SM_CXFRAME, 4},      {SM_CXEDGE, 2},       {SM_CXICON, 32},
                   {SM_CXSMICON, 16},   {SM_CXSIZE, 18},      {SM_CXSCREEN, 1024},  {SM_CYSCREEN, 768}};
    for (const auto& m : metrics) EXPECT_EQ(GetSystemMetrics(m.index), m.at96 * n) << m.index;

    NONCLIENTMETRICSA ncm{};
    ncm.cbSize = sizeof ncm;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0));
    EXPECT_EQ(ncm.iMenuHeight, 18 * n);
    EXPECT_EQ(ncm.iCaptionHeight, 18 * n);
    EXPECT_EQ(ncm.iBorderWidth, n);
    EXPECT_EQ(ncm.lfMenuFont.lfHeight, row.menuFont);
    EXPECT_EQ(ncm.lfCaptionFont.lfHeight, row.menuFont);

    const HDC screen = GetDC(0);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96 * n);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96 * n);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1024 * n);
    EXPECT_EQ(GetDeviceCaps(screen, HORZSIZE), 271);  // the same inches at every scale
    ReleaseDC(0, screen);
    EXPECT_EQ(pv::ScreenSurface().width(), 1024 * n);

    // The fonts are made at the size asked, not enlarged: the em (height
    // less internal leading) is the requested character height.
    const HFONT menu = CreateFontIndirectA(&ncm.lfMenuFont);
    const TEXTMETRICA tm = MetricsOf(menu);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -row.menuFont);
    DeleteObject(menu);
    LOGFONTA stock{};
    ASSERT_EQ(GetObjectA(GetStockObject(SYSTEM_FONT), sizeof stock, &stock), int(sizeof stock));
    EXPECT_EQ(stock.lfHeight, row.systemFont);
    const TEXTMETRICA st = MetricsOf(HFONT(GetStockObject(DEFAULT_GUI_FONT)));
    EXPECT_EQ(st.tmHeight - st.tmInternalLeading, -row.menuFont);
  }
  EXPECT_FALSE(pv::SetDesktopScale(0));
  EXPECT_FALSE(pv::SetDesktopScale(4));
  EXPECT_EQ(pv::DesktopScale(), 3);
}

TEST_F(DesktopScale, GlyphsAreRenderedAtTheScaledSize) {
  // Text in the menu font at 2, as rows of pixels from its top ink row.
  ASSERT_TRUE(pv::SetDesktopScale(2));
  NONCLIENTMETRICSA ncm{};
  ncm.cbSize = sizeof ncm;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0));
  const HFONT font = CreateFontIndirectA(&ncm.lfMenuFont);
  const HDC dc = CreateCompatibleDC(0);
  const HDC screen = GetDC(0);
  const HBITMAP bmp = CreateCompatibleBitmap(screen, 120, 60);
  ReleaseDC(0, screen);
  const HGDIOBJ oldBmp = SelectObject(dc, bmp);
  const HGDIOBJ oldFont = SelectObject(dc, font);
  PatBlt(dc, 0, 0, 120, 60, WHITENESS);
  TextOutA(dc, 3, 3, "Save Wax", 8);
  std::vector<std::vector<COLORREF>> rows;
  for (int y = 0; y < 60; ++y) {
    std::vector<COLORREF> row;
    bool ink = false;
    for (int x = 0; x < 120; ++x) {
      row.push_back(pv::BitmapPixel(bmp, x, y));
      ink |= row.back() != 0xFFFFFF;
    }
    if (ink || !rows.empty()) rows.push_back(row);
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBmp);
  DeleteObject(bmp);
  DeleteDC(dc);
  DeleteObject(font);
  ASSERT_GT(rows.size(), 20u);
  // A 1x rendering enlarged twice has every row twice over (from the first
  // row or from the second) and every column too; glyphs made at 21 pixels
  // have neither.
  for (size_t parity : {0u, 1u}) {
    bool rowsPaired = true, columnsPaired = true;
    for (size_t y = parity; y + 1 < rows.size(); y += 2) rowsPaired &= rows[y] == rows[y + 1];
    for (size_t x = parity; x + 1 < 120; x += 2)
      for (const auto& row : rows) columnsPaired &= row[x] == row[x + 1];
    EXPECT_FALSE(rowsPaired) << parity;
    EXPECT_FALSE(columnsPaired) << parity;
  }
}

// ---- the engine's File menu at 1x and 2x ---------------------------------------------

const std::vector<MenuRow> kRows = {
    {0, "&File"}, {1, "&New", 101}, {1, "&Open", 102}, {1, "Hello", 103, MF_CHECKED}, {0, "&Edit"},
    {1, "&Undo", 201},
};

// Every pixel a different colour, so an enlargement that is off by one shows;
// with a border, its outer ring magenta, the colour made transparent.
constexpr COLORREF kMagenta = RGB(255, 0, 255);
HBITMAP MakeArt(bool border = false) {
  return pvtest::MakeBitmap(16, 16, [border](int x, int y) {
    if (border && (x == 0 || y == 0 || x == 15 || y == 15)) return kMagenta;
    return RGB(BYTE(x * 16), BYTE(y * 16), 0x80);
  });
}

struct MenuShot {
  RECT popup{};
  std::vector<RECT> items;  // relative to the popup
  pv::Surface pixels;       // the popup's
  COLORREF at(int x, int y) const { return pv::ToColorRef(pixels.Get(x, y)); }
};

// The File menu opened by a click, with an engine in outline-picture style
// (its default) whose New item has the art.
MenuShot OpenFileMenu(int scale, Bool16 scaleWithSystem, bool transparentBorder = false) {
  MenuShot shot;
  EXPECT_TRUE(pv::SetDesktopScale(scale));
  MenuWindow w(kRows);
  ShowWindow(w.hwnd(), SW_SHOW);
  auto engine = std::make_shared<cPictavo>();
  engine->ScaleWithSystem(scaleWithSystem);
  if (transparentBorder) {
    engine->TransparentBitmaps(True16);
    engine->TransparentColor(Colour(kMagenta));
  }
  Int16 slot = -1;
  EXPECT_NE(engine->AddPicture(pvtest::OwnedPicture(PICTYPE_BITMAP, MakeArt(transparentBorder)), slot), False16);
  engine->AddPictureAssignment(slot, "&New");
  modPictavo::gEngineMain = engine;
  EXPECT_NE(engine->Form_Attach(w.object()), False16);
  EXPECT_NE(engine->START_MENUS(), False16);

  pvtest::MemoryPresenter input;
  pvtest::UiDriver ui(input);
  ui.OpenMenu("&File").WaitPopup().Then([&] {
    const pv::Surface& s = pv::ComposeScreen();
    const std::vector<pv::PopupInfo> popups = pv::OpenPopups();
    if (popups.empty()) return;
    const RECT p = popups[0].rect;
    shot.popup = p;
    for (const pv::PopupItemInfo& it : popups[0].items)
      shot.items.push_back({it.rect.left - p.left, it.rect.top - p.top, it.rect.right - p.left,
                            it.rect.bottom - p.top});
    shot.pixels.Allocate(p.right - p.left, p.bottom - p.top, 32);
    for (int y = 0; y < shot.pixels.height(); ++y)
      for (int x = 0; x < shot.pixels.width(); ++x) shot.pixels.row32(y)[x] = s.Get(p.left + x, p.top + y);
  });
  ui.Script("key Escape\nkey Escape");
  ui.Run();
  engine->Form_Detach();
  modPictavo::gEngineMain.reset();
  return shot;
}

// Whether the side x side square at (x2, y2) of b is the square at (x1, y1)
// of a with every pixel enlarged `factor` times.
bool Enlarged(const MenuShot& a, int x1, int y1, const MenuShot& b, int x2, int y2, int side,
              int factor) {
  for (int y = 0; y < side * factor; ++y)
    for (int x = 0; x < side * factor; ++x)
      if (b.at(x2 + x, y2 + y) != a.at(x1 + x / factor, y1 + y / factor)) return false;
  return true;
}

TEST_F(DesktopScale, TheSettingOnAtScaleOneChangesNoPixel) {
  const MenuShot off = OpenFileMenu(1, False16), on = OpenFileMenu(1, True16);
  ASSERT_EQ(off.items.size(), 3u);
  ASSERT_EQ(on.pixels.width(), off.pixels.width());
  ASSERT_EQ(on.pixels.height(), off.pixels.height());
  for (int y = 0; y < on.pixels.height(); ++y)
    for (int x = 0; x < on.pixels.width(); ++x) ASSERT_EQ(on.at(x, y), off.at(x, y)) << x << "," << y;
}

TEST_F(DesktopScale, AtTwoTheFileMenuHasTwiceTheGeometryPictureAndCheck) {
  const MenuShot one = OpenFileMenu(1, True16);
  const MenuShot two = OpenFileMenu(2, True16);
  ASSERT_EQ(one.items.size(), 3u);
  ASSERT_EQ(two.items.size(), 3u);
  for (size_t i = 0; i < one.items.size(); ++i) {
    SCOPED_TRACE(i);
    const RECT& a = one.items[i];
    const RECT& b = two.items[i];
    EXPECT_EQ(b.left, 2 * a.left);
    EXPECT_EQ(b.top, 2 * a.top);
    EXPECT_EQ(b.bottom, 2 * a.bottom);
    // The width: twice the room beside the text, and the text as wide as
    // the font at 21 pixels makes it.
    EXPECT_NEAR(double(b.right - b.left), 2.0 * (a.right - a.left), 12.0);
  }
  // The picture square of New (one pixel into the cell at 1x) and the check
  // glyph of Hello, each pixel a 2 by 2 block.
  const RECT& newAt1 = one.items[0];
  EXPECT_TRUE(Enlarged(one, newAt1.left + 1, newAt1.top + 1, two, 2 * (newAt1.left + 1),
                       2 * (newAt1.top + 1), 16, 2));
  EXPECT_EQ(one.at(newAt1.left + 1 + 15, newAt1.top + 1 + 15), RGB(240, 240, 0x80));  // the art is there
  const RECT& helloAt1 = one.items[2];
  EXPECT_TRUE(Enlarged(one, helloAt1.left + 1, helloAt1.top + 1, two, 2 * (helloAt1.left + 1),
                       2 * (helloAt1.top + 1), 16, 2));
  // The glyph's first stroke at (5, 7) of the cell, three rows tall.
  const COLORREF back = one.at(helloAt1.left + 1, helloAt1.top + 1);
  EXPECT_NE(one.at(helloAt1.left + 1 + 5, helloAt1.top + 1 + 7), back);
  EXPECT_NE(two.at(2 * (helloAt1.left + 1 + 5) + 1, 2 * (helloAt1.top + 1 + 9) + 1), back);

  // The caption "Hello" (no descender, no underline) stands on the baseline
  // the menu font puts 2 x 2 pixels under the item's top.
  NONCLIENTMETRICSA ncm{};
  ncm.cbSize = sizeof ncm;
  ASSERT_TRUE(pv::SetDesktopScale(2));
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0));
  const HFONT font = CreateFontIndirectA(&ncm.lfMenuFont);
  const TEXTMETRICA tm = MetricsOf(font);
  DeleteObject(font);
  const RECT& hello = two.items[2];
  const COLORREF itemBack = two.at(hello.right - 2, hello.top + 2);
  const int textLeft = hello.left + GetSystemMetrics(SM_CYMENU) + 2 * 3;
  int lowestInk = -1;
  for (int y = hello.top; y < hello.bottom; ++y)
    for (int x = textLeft; x < hello.right - 4; ++x)
      if (two.at(x, y) != itemBack) lowestInk = y;
  EXPECT_EQ(lowestInk, hello.top + 2 * 2 + tm.tmAscent - 1);
}

// A transparent bitmap's border shows the item's background at 2x as at 1x.
TEST_F(DesktopScale, AtTwoATransparentPictureStandsOnTheItemAsAtOne) {
  const MenuShot one = OpenFileMenu(1, True16, true);
  const MenuShot two = OpenFileMenu(2, True16, true);
  ASSERT_EQ(two.items.size(), 3u);
  const RECT& a = one.items[0];
  EXPECT_TRUE(Enlarged(one, a.left + 1, a.top + 1, two, 2 * (a.left + 1), 2 * (a.top + 1), 16, 2));
  EXPECT_EQ(one.at(a.left + 1, a.top + 1), one.at(a.right - 2, a.top + 1));  // the border: the item's colour
}

TEST_F(DesktopScale, WithTheSettingOffPicturesStaySixteenPixels) {
  const MenuShot one = OpenFileMenu(1, False16);
  const MenuShot two = OpenFileMenu(2, False16);
  ASSERT_EQ(two.items.size(), 3u);
  // A 38-pixel cell centres the 16 by 16 picture as the engine always has:
  // at 38 / 2 - 8 - 1 = 10 into the item.
  const RECT& a = one.items[0];
  const RECT& b = two.items[0];
  EXPECT_EQ(b.bottom - b.top, 38);
  EXPECT_TRUE(Enlarged(one, a.left + 1, a.top + 1, two, b.left + 10, b.top + 10, 16, 1));
}

TEST_F(DesktopScale, TurningTheSettingOnAndOffLeavesNoObjectBehind) {
  ASSERT_TRUE(pv::SetDesktopScale(2));
  const int before = pv::LiveGdiObjects();
  {
    cPictavo engine;
    EXPECT_EQ(engine.ScaleWithSystem(), False16);
    for (int i = 0; i < 10; ++i) {
      engine.ScaleWithSystem(True16);
      engine.ScaleWithSystem(False16);
    }
    engine.ScaleWithSystem(True16);
    EXPECT_EQ(engine.ScaleWithSystem(), True16);
  }
  EXPECT_EQ(pv::LiveGdiObjects(), before);
}

}  // namespace

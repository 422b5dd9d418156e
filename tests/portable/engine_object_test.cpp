// The engine object, on both platforms: its initial settings, the three
// check-mark cells read back pixel by pixel, which cells each colour write
// rebuilds, system colour writes, the menu font, and that colour writes leak
// nothing. (What its release frees, counted by kind, is the stand-in's:
// tests/engine_object_test.cpp.)
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/cPictavo.h"
#include "tests/portable/portable_fixture.h"
#include "tests/support/engine_probe.h"

namespace {

using Cell = cPictavoProbe::Cell;

constexpr Colour kSysMenu = Colour(0x80000000u | COLOR_MENU);
// System colour indices 0 to COLOR_MENUBAR.
constexpr int kColourCount = 31;

// The 21 pixels of the check glyph.
bool IsGlyphPixel(int x, int y) {
  static const int firstRow[7] = {7, 8, 9, 8, 7, 6, 5};  // columns 5 to 11
  if (x < 5 || x > 11) return false;
  const int top = firstRow[x - 5];
  return y >= top && y < top + 3;
}

// Every pixel of a cell: foreground on the glyph, background elsewhere.
void ExpectCell(HDC dc, COLORREF background, COLORREF foreground) {
  ASSERT_NE(dc, HDC{});
  int mismatches = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const COLORREF want = IsGlyphPixel(x, y) ? foreground : background;
      if (GetPixel(dc, x, y) != want && ++mismatches <= 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << GetPixel(dc, x, y)
                      << ", want " << want;
    }
  EXPECT_EQ(mismatches, 0);
}

// Restores the desktop colours a test changes.
class SysColorGuard {
 public:
  SysColorGuard() {
    for (int i = 0; i < kColourCount; ++i) saved_[i] = GetSysColor(i);
  }
  ~SysColorGuard() {
    int indices[kColourCount];
    for (int i = 0; i < kColourCount; ++i) indices[i] = i;
    SetSysColors(kColourCount, indices, saved_);
  }

 private:
  COLORREF saved_[kColourCount];
};

TEST(EngineObject, StartsFromTheSystemColoursAndMenuMetrics) {
  cPictavo e;
  EXPECT_EQ(e.MenuSelectType(), msOutlinePicture);
  EXPECT_EQ(e.ShowGraphicalCheck(), False16);
  EXPECT_EQ(e.TransparentBitmaps(), False16);
  EXPECT_EQ(e.TransparentColor(), -1);
  EXPECT_EQ(e.BackColor_Unselected(), Colour(GetSysColor(COLOR_MENU)));
  EXPECT_EQ(e.ForeColor_Unselected(), Colour(GetSysColor(COLOR_MENUTEXT)));
  EXPECT_EQ(e.BackColor_Selected(), Colour(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(e.ForeColor_Selected(), Colour(GetSysColor(COLOR_HIGHLIGHTTEXT)));
  EXPECT_EQ(e.DisabledColor(), Colour(GetSysColor(COLOR_GRAYTEXT)));
  EXPECT_EQ(cPictavoProbe::CellSize(e), GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(cPictavoProbe::TextOffset(e), GetSystemMetrics(SM_CYMENU) + 3);
  EXPECT_EQ(e.FormHandle(), HWND{});
  EXPECT_EQ(e.hPreviousProc(), WNDPROC{});
  EXPECT_EQ(e.WindowHasMenu(), False16);
  EXPECT_EQ(e.MenuItemCount(), 0);

  LOGFONTA plain{}, underlined{};
  ASSERT_EQ(GetObjectA(cPictavoProbe::MenuFont(e), sizeof plain, &plain), int(sizeof plain));
  ASSERT_EQ(GetObjectA(cPictavoProbe::MenuFontUnderline(e), sizeof underlined, &underlined),
            int(sizeof underlined));
  EXPECT_EQ(plain.lfUnderline, 0);
  EXPECT_EQ(underlined.lfUnderline, 1);
  EXPECT_EQ(plain.lfHeight, underlined.lfHeight);
}

TEST(EngineObject, MenuFontComesFromTheNonClientMetrics) {
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &m, 0));
  std::string face = "unchanged";
  const HFONT font = modPictavo::CreateMenuFont(True16, face);
  ASSERT_NE(font, HFONT{});
  EXPECT_EQ(face, std::string(m.lfMenuFont.lfFaceName));
  LOGFONTA lf{};
  GetObjectA(font, sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, m.lfMenuFont.lfHeight);
  EXPECT_EQ(lf.lfUnderline, 1);
  DeleteObject(font);
}

TEST(CheckCells, HoldTheGlyphInTheirColoursPixelByPixel) {
  cPictavo e;
  ExpectCell(cPictavoProbe::CheckDC(e, Cell::Selected), GetSysColor(COLOR_HIGHLIGHT),
             GetSysColor(COLOR_HIGHLIGHTTEXT));
  ExpectCell(cPictavoProbe::CheckDC(e, Cell::Unselected), GetSysColor(COLOR_MENU),
             GetSysColor(COLOR_MENUTEXT));
  ExpectCell(cPictavoProbe::CheckDC(e, Cell::Disabled), GetSysColor(COLOR_MENU),
             GetSysColor(COLOR_GRAYTEXT));

  // New colours reach the cells they feed.
  e.BackColor_Unselected(0x00FFFF);
  e.ForeColor_Unselected(0x0000FF);
  e.BackColor_Selected(0x00FF00);
  e.ForeColor_Selected(0xFF0000);
  e.DisabledColor(0x123456);
  ExpectCell(cPictavoProbe::CheckDC(e, Cell::Selected), 0x00FF00, 0xFF0000);
  ExpectCell(cPictavoProbe::CheckDC(e, Cell::Unselected), 0x00FFFF, 0x0000FF);
  ExpectCell(cPictavoProbe::CheckDC(e, Cell::Disabled), 0x00FFFF, 0x123456);
}

TEST(CheckCells, EachColourWriteRebuildsExactlyTheCellsItFeeds) {
  struct Case {
    const char* property;
    std::function<void(cPictavo&, Colour)> write;
    std::function<Colour(const cPictavo&)> read;
    std::set<Cell> rebuilt;
  };
  const Case cases[] = {
      {"BackColor_Selected", [](cPictavo& e, Colour c) { e.BackColor_Selected(c); },
       [](const cPictavo& e) { return e.BackColor_Selected(); }, {Cell::Selected}},
      {"ForeColor_Selected", [](cPictavo& e, Colour c) { e.ForeColor_Selected(c); },
       [](const cPictavo& e) { return e.ForeColor_Selected(); }, {Cell::Selected}},
      {"BackColor_Unselected", [](cPictavo& e, Colour c) { e.BackColor_Unselected(c); },
       [](const cPictavo& e) { return e.BackColor_Unselected(); },
       {Cell::Unselected, Cell::Disabled}},
      {"ForeColor_Unselected", [](cPictavo& e, Colour c) { e.ForeColor_Unselected(c); },
       [](const cPictavo& e) { return e.ForeColor_Unselected(); }, {Cell::Unselected}},
      {"DisabledColor", [](cPictavo& e, Colour c) { e.DisabledColor(c); },
       [](const cPictavo& e) { return e.DisabledColor(); }, {Cell::Disabled}},
  };
  const Cell all[] = {Cell::Selected, Cell::Unselected, Cell::Disabled};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    cPictavo e;
    HDC before[3];
    for (Cell cell : all) before[int(cell)] = cPictavoProbe::CheckDC(e, cell);

    // Refused values (no colour, a bad high byte) change nothing.
    for (Colour refused : {Colour(-1), Colour(0x12345678)}) {
      const Colour old = c.read(e);
      c.write(e, refused);
      EXPECT_EQ(c.read(e), old);
      for (Cell cell : all) EXPECT_EQ(cPictavoProbe::CheckDC(e, cell), before[int(cell)]);
    }

    // An accepted system colour is stored as passed, not translated.
    c.write(e, kSysMenu);
    EXPECT_EQ(c.read(e), kSysMenu);
    for (Cell cell : all) {
      const bool rebuilt = c.rebuilt.count(cell) > 0;
      EXPECT_EQ(cPictavoProbe::CheckDC(e, cell) != before[int(cell)], rebuilt)
          << "cell " << int(cell);
    }
  }
}

TEST(CheckCells, ASystemColourPaintsAsItsCurrentValue) {
  cPictavo e;
  e.BackColor_Selected(kSysMenu);
  ExpectCell(cPictavoProbe::CheckDC(e, Cell::Selected), GetSysColor(COLOR_MENU),
             GetSysColor(COLOR_HIGHLIGHTTEXT));
}

TEST(CheckCells, ManyColourWritesLeakNothing) {
  cPictavo e;
  const int live = pvtest::LiveGdi();
  for (int i = 0; i < 1000; ++i) {
    switch (i % 5) {
      case 0: e.BackColor_Selected(Colour(i * 0x010203 & 0xFFFFFF)); break;
      case 1: e.ForeColor_Selected(Colour(i)); break;
      case 2: e.BackColor_Unselected(Colour(i << 8)); break;
      case 3: e.ForeColor_Unselected(Colour(i << 4)); break;
      case 4: e.DisabledColor(Colour(0xFFFFFF - i)); break;
    }
  }
  EXPECT_EQ(pvtest::LiveGdi(), live);
}

TEST(EngineObject, TransparentColourIsStoredTranslated) {
  cPictavo e;
  e.TransparentColor(kSysMenu);
  EXPECT_EQ(e.TransparentColor(), Colour(GetSysColor(COLOR_MENU)));
  e.TransparentColor(0xFF00FF);
  EXPECT_EQ(e.TransparentColor(), 0xFF00FF);
  e.TransparentColor(-1);
  EXPECT_EQ(e.TransparentColor(), 0xFF00FF);
}

TEST(EngineObject, SettingsAreStoredUnchanged) {
  cPictavo e;
  e.MenuSelectType(77);  // no range check
  EXPECT_EQ(e.MenuSelectType(), 77);
  e.ShowGraphicalCheck(True16);
  e.TransparentBitmaps(True16);
  EXPECT_EQ(e.ShowGraphicalCheck(), True16);
  EXPECT_EQ(e.TransparentBitmaps(), True16);
}

TEST(SystemColor, ChangesTheDesktopAndTheMatchingEngineColourButNotTheCells) {
  SysColorGuard guard;
  cPictavo e;
  const HDC cell = cPictavoProbe::CheckDC(e, Cell::Selected);
  const COLORREF oldHighlight = GetSysColor(COLOR_HIGHLIGHT);

  e.SystemColor(COLOR_HIGHLIGHT, 0x0000FF);
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), 0x0000FFu);
  EXPECT_EQ(e.SystemColor(COLOR_HIGHLIGHT), 0x0000FF);
  EXPECT_EQ(e.BackColor_Selected(), 0x0000FF);
  EXPECT_EQ(cPictavoProbe::CheckDC(e, Cell::Selected), cell);
  EXPECT_EQ(GetPixel(cell, 0, 0), oldHighlight);

  // An index outside the five changes the desktop only.
  const Colour before[5] = {e.BackColor_Unselected(), e.ForeColor_Unselected(),
                            e.BackColor_Selected(), e.ForeColor_Selected(), e.DisabledColor()};
  e.SystemColor(COLOR_WINDOW, 0x00FF00);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0x00FF00u);
  const Colour after[5] = {e.BackColor_Unselected(), e.ForeColor_Unselected(),
                           e.BackColor_Selected(), e.ForeColor_Selected(), e.DisabledColor()};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i], before[i]);

  // A refused value changes nothing.
  const COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
  e.SystemColor(COLOR_GRAYTEXT, -1);
  EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), gray);
  EXPECT_EQ(e.DisabledColor(), before[4]);

  // A system colour reference gives the desktop its RGB value; the engine
  // keeps the reference.
  e.SystemColor(COLOR_HIGHLIGHT, kSysMenu);
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_MENU));
  EXPECT_EQ(e.BackColor_Selected(), kSysMenu);
}

}  // namespace

// Drawing pieces shared by the menu bar and the popup menus: the menu font,
// item texts with their mnemonic underline and shortcut, the check mark and
// submenu arrow glyphs, in the classic look.
//
// Rule: everything draws with system colours given by index, through public
// drawing calls on the DC it is handed, and leaves the DC's selected objects
// as it found them.
#pragma once

#include <string>

#include "platform/user.h"

namespace pv {

// Selects the menu font (SPI_GETNONCLIENTMETRICS lfMenuFont) into a DC for
// its lifetime. The font is the graphics layer's shared font of those
// metrics (SharedFont), made once and kept, so a paint makes no object.
class MenuFontScope {
 public:
  explicit MenuFontScope(HDC hdc);
  ~MenuFontScope();
  MenuFontScope(const MenuFontScope&) = delete;
  MenuFontScope& operator=(const MenuFontScope&) = delete;

  int height() const { return height_; }  // the font's cell height
  int ascent() const { return ascent_; }

 private:
  HDC hdc_;
  HGDIOBJ old_ = 0;
  int height_ = 13;
  int ascent_ = 10;
};

// A screen DC with the menu font selected, for measuring outside a paint.
class MeasureDC {
 public:
  MeasureDC() : font_(screen_.dc) {}
  MeasureDC(const MeasureDC&) = delete;
  MeasureDC& operator=(const MeasureDC&) = delete;
  HDC dc() const { return screen_.dc; }
  const MenuFontScope& font() const { return font_; }

 private:
  struct ScreenDC {
    HDC dc;
    ScreenDC();
    ~ScreenDC();
  } screen_;
  MenuFontScope font_;  // deselected before the DC goes
};

// An item's text cut at its first tab into the label and the shortcut.
struct ItemText {
  std::string label;     // as shown: "&x" gives "x", "&&" gives "&"
  int mnemonic = -1;     // index in label of the underlined character
  std::string shortcut;  // the text after the first tab
};
ItemText SplitItemText(const std::string& text);

// Width in pixels of a text in the DC's font (0 for empty text).
int TextWidth(HDC hdc, const std::string& text);

// Draws the label at (x, y) (top of the text) with its mnemonic underlined,
// in a system colour; grey draws the embossed look of unavailable items.
void DrawLabel(HDC hdc, int x, int y, int ascent, const ItemText& t, int colorIndex);
void DrawGreyLabel(HDC hdc, int x, int y, int ascent, const ItemText& t);
void DrawPlain(HDC hdc, int x, int y, const std::string& text, int colorIndex);

// The classic 7 by 7 check mark and 4 by 7 submenu arrow, centred in cell.
void DrawCheckGlyph(HDC hdc, const RECT& cell, int colorIndex);
void DrawArrowGlyph(HDC hdc, const RECT& cell, int colorIndex);

// Narrows a window or screen DC's clipping to a rectangle (in the DC's
// coordinates) for its lifetime, so a painter cannot draw outside it.
class ClipScope {
 public:
  ClipScope(HDC hdc, const RECT& r);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  HDC hdc_;
  RECT saved_{0, 0, 0, 0};
  bool active_ = false;
};

// Fills a rectangle with a system colour.
void FillSys(HDC hdc, const RECT& r, int colorIndex);

}  // namespace pv

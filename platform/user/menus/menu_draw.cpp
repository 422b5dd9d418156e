// Drawing pieces shared by the menu bar and the popup menus.
#include "platform/user/menus/menu_draw.h"

#include <algorithm>

#include "platform/diagnostics.h"
#include "platform/gdi/objects/objects.h"
#include "platform/user/drawing/glyph.h"

namespace pv {

MenuFontScope::MenuFontScope(HDC hdc) : hdc_(hdc) {
  NONCLIENTMETRICSA ncm{};
  ncm.cbSize = sizeof ncm;
  // The font of the current metrics is made once and kept for every paint.
  HFONT font = 0;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) font = SharedFont(ncm.lfMenuFont);
  if (font) old_ = SelectObject(hdc_, font);
  TEXTMETRICA tm{};
  if (GetTextMetricsA(hdc_, &tm) && tm.tmHeight > 0) {
    height_ = tm.tmHeight;
    ascent_ = tm.tmAscent;
  }
}

MenuFontScope::~MenuFontScope() {
  if (old_) SelectObject(hdc_, old_);
}

MeasureDC::ScreenDC::ScreenDC() : dc(GetDC(0)) {}
MeasureDC::ScreenDC::~ScreenDC() { ReleaseDC(0, dc); }

ItemText SplitItemText(const std::string& text) {
  ItemText t;
  const size_t tab = text.find('\t');
  const std::string head = text.substr(0, tab);
  if (tab != std::string::npos) t.shortcut = text.substr(tab + 1);
  t.label.reserve(head.size());
  for (size_t i = 0; i < head.size(); ++i) {
    if (head[i] == '&' && i + 1 < head.size()) {
      ++i;  // the next character is shown; the first single "&" marks it
      if (head[i] != '&' && t.mnemonic < 0) t.mnemonic = int(t.label.size());
    } else if (head[i] == '&') {
      continue;  // a stray "&" at the end shows nothing
    }
    t.label.push_back(head[i]);
  }
  return t;
}

int TextWidth(HDC hdc, const std::string& text) {
  if (text.empty()) return 0;
  SIZE sz{0, 0};
  if (!GetTextExtentPoint32A(hdc, text.data(), int(text.size()), &sz)) return 0;
  return std::max<LONG>(0, sz.cx);
}

ClipScope::ClipScope(HDC hdc, const RECT& r) : hdc_(hdc) {
  DCObj* dc = LookupDC(hdc);
  if (!dc || dc->kind == DCKind::Memory) return;
  saved_ = dc->clip;
  RECT c{r.left + dc->origin.x, r.top + dc->origin.y, r.right + dc->origin.x,
         r.bottom + dc->origin.y};
  if (!ClipRect(&c, saved_)) c = {0, 0, 0, 0};
  dc->clip = c;
  active_ = true;
}

ClipScope::~ClipScope() {
  if (!active_) return;
  if (DCObj* dc = LookupDC(hdc_)) dc->clip = saved_;
}

void FillSys(HDC hdc, const RECT& r, int colorIndex) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  FillRect(hdc, &r, GetSysColorBrush(colorIndex));
}

void DrawPlain(HDC hdc, int x, int y, const std::string& text, int colorIndex) {
  if (text.empty()) return;
  SetTextColor(hdc, GetSysColor(colorIndex));
  TextOutA(hdc, x, y, text.data(), int(text.size()));
}

void DrawLabel(HDC hdc, int x, int y, int ascent, const ItemText& t, int colorIndex) {
  SetBkMode(hdc, TRANSPARENT);
  DrawPlain(hdc, x, y, t.label, colorIndex);
  if (t.mnemonic < 0) return;
  const size_t m = size_t(t.mnemonic);
  const int ux = x + TextWidth(hdc, t.label.substr(0, m));
  const int uw = TextWidth(hdc, t.label.substr(m, 1));
  const int n = DesktopScale();  // the underline's gap and thickness
  FillSys(hdc, {ux, y + ascent + n, ux + uw, y + ascent + 2 * n}, colorIndex);
}

void DrawGreyLabel(HDC hdc, int x, int y, int ascent, const ItemText& t) {
  DrawLabel(hdc, x + DesktopScale(), y + DesktopScale(), ascent, t, COLOR_3DHIGHLIGHT);
  DrawLabel(hdc, x, y, ascent, t, COLOR_GRAYTEXT);
}

void DrawCheckGlyph(HDC hdc, const RECT& cell, int colorIndex) {
  const int n = DesktopScale();
  const POINT at = GlyphCentredIn(kCheckMarkGlyph, cell, n);
  PaintGlyph(hdc, kCheckMarkGlyph, at.x, at.y, GetSysColor(colorIndex), n);
}

void DrawArrowGlyph(HDC hdc, const RECT& cell, int colorIndex) {
  const int n = DesktopScale();
  const POINT at = GlyphCentredIn(kSubmenuArrowGlyph, cell, n);
  PaintGlyph(hdc, kSubmenuArrowGlyph, at.x, at.y, GetSysColor(colorIndex), n);
}

}  // namespace pv

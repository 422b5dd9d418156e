// Text measurement in a font or in the font of a device context.
#include "engine/modPictavo.h"

namespace modPictavo {
namespace {

SIZE TextExtent(HDC hDC, const std::string& Text) {
  SIZE size{0, 0};
  if (Text.empty() || hDC == 0) return size;
  if (!GetTextExtentPoint32A(hDC, Text.data(), int(Text.size()), &size)) return SIZE{0, 0};
  return size;
}

// Measures in a scratch memory DC with hFont (or a temporary menu font)
// selected; everything made here is freed before returning.
SIZE TextExtentInFont(const std::string& Text, HFONT hFont) {
  if (Text.empty()) return SIZE{0, 0};
  const HWND desktop = GetDesktopWindow();
  const HDC screen = GetDC(desktop);
  const HDC dc = screen ? CreateCompatibleDC(screen) : 0;
  ReleaseDC(desktop, screen);
  const HFONT temporary = hFont ? 0 : CreateMenuFont(False16);
  const HFONT font = hFont ? hFont : temporary;
  SIZE size{0, 0};
  if (dc && font) {
    const HGDIOBJ old = SelectObject(dc, font);
    size = TextExtent(dc, Text);
    if (old) SelectObject(dc, old);
  }
  if (dc) DeleteDC(dc);
  if (temporary) DeleteObject(temporary);
  return size;
}

}  // namespace

Int32 GetTextWidth(const std::string& Text, HFONT hFont) { return TextExtentInFont(Text, hFont).cx; }
Int32 GetTextHeight(const std::string& Text, HFONT hFont) { return TextExtentInFont(Text, hFont).cy; }
Int32 GetTextWidthDC(HDC hDC, const std::string& Text) { return TextExtent(hDC, Text).cx; }
Int32 GetTextHeightDC(HDC hDC, const std::string& Text) { return TextExtent(hDC, Text).cy; }

}  // namespace modPictavo

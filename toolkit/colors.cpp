// Colour translation through the platform's colour service.
#include "toolkit/modBitmap.h"

namespace modBitmap {

Colour TranslateColor(Colour color, HPALETTE hPalette) {
  COLORREF out = 0;
  if (OleTranslateColor(COLORREF(color), hPalette, &out) != S_OK) return -1;
  return Colour(out);
}

}  // namespace modBitmap

// Colour translation: system colours and palette-relative values to RGB.
#include "platform/ole.h"
#include "platform/user.h"

HRESULT OleTranslateColor(COLORREF color, HPALETTE, COLORREF* out) {
  const uint32_t tag = color >> 24;
  COLORREF rgb;
  switch (tag) {
    case 0x00: rgb = color; break;
    case 0x01:  // palette index: without a palette, the index reads as RGB
    case 0x02: rgb = color & 0xFFFFFF; break;
    case 0x80: {
      const int index = int(color & 0xFFFFFF);
      if (index >= COLOR_COUNT) return E_INVALIDARG;
      rgb = GetSysColor(index);
      break;
    }
    default: return CTL_E_INVALIDPROPERTYVALUE;
  }
  if (out) *out = rgb;
  return S_OK;
}

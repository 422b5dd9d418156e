// The menu font: the system's non-client menu font, plain or underlined.
#include <cstring>

#include "engine/modPictavo.h"

namespace modPictavo {

HFONT CreateMenuFont(Bool16 Underline, std::string& FaceName) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &metrics, 0)) return 0;
  LOGFONTA& lf = metrics.lfMenuFont;
  FaceName.assign(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  if (Underline) lf.lfUnderline = 1;
  return CreateFontIndirectA(&lf);
}

HFONT CreateMenuFont(Bool16 Underline) {
  std::string faceName;
  return CreateMenuFont(Underline, faceName);
}

}  // namespace modPictavo

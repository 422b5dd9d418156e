// The menu font: the system's non-client menu font, plain or underlined.
#include <cstring>

#include "engine/modPictavo.h"

namespace modPictavo {

// The ANSI structure without the padded border width that later systems
// append: every version of the platform fills this size, whatever the
// declaration of the structure the program is built with.
constexpr UINT kNonClientMetricsSize = 340;
static_assert(sizeof(NONCLIENTMETRICSA) >= kNonClientMetricsSize);

HFONT CreateMenuFont(Bool16 Underline, std::string& FaceName) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = kNonClientMetricsSize;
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

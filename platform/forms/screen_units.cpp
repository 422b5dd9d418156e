// Twips and pixels from the screen DC's logical pixels per inch.
#include "platform/forms/screen_units.h"

#include <cstdlib>

#include "seam_win32.h"

namespace forms {
namespace {

constexpr int kTwipsPerInch = 1440;

int LogicalPixelsPerInch(int index) {
  HDC screen = GetDC(0);
  int dpi = screen ? GetDeviceCaps(screen, index) : 0;
  if (screen) ReleaseDC(0, screen);
  return dpi > 0 ? dpi : 96;
}

int Rounded(long long num, long long den) {
  const long long half = den / 2;
  return int(num >= 0 ? (num + half) / den : -((-num + half) / den));
}

}  // namespace

int TwipsPerPixelX() { return kTwipsPerInch / LogicalPixelsPerInch(LOGPIXELSX); }
int TwipsPerPixelY() { return kTwipsPerInch / LogicalPixelsPerInch(LOGPIXELSY); }
int ScreenWidthTwips() { return GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixelX(); }
int ScreenHeightTwips() { return GetSystemMetrics(SM_CYSCREEN) * TwipsPerPixelY(); }

int PixelsFromTwipsX(int twips) { return Rounded(twips, TwipsPerPixelX()); }
int PixelsFromTwipsY(int twips) { return Rounded(twips, TwipsPerPixelY()); }
int TwipsFromPixelsX(int pixels) { return pixels * TwipsPerPixelX(); }
int TwipsFromPixelsY(int pixels) { return pixels * TwipsPerPixelY(); }

}  // namespace forms

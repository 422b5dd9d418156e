// Picture sizes and units: HIMETRIC to pixels and back through the screen's
// units per pixel (1/1440 inch), and the screen's physical metrics.
#include <cstdio>
#include <cstdlib>

#include "toolkit/modBitmap.h"
#include "toolkit/unit_math.h"

namespace modBitmap {
namespace units {

float UnitsPerPixelFromSize(int millimetres, int pixels) {
  if (pixels == 0) return 0;
  // The factor is a double, so the product cannot overflow an int and the division keeps its
  // fraction: 508 mm over 1920 pixels gives about 15.002, which the text step below turns into
  // 15.0.
  const float raw = float(56.7 * millimetres / pixels);
  if (!std::isfinite(raw)) return 0;
  // Formatted with one decimal and read back, as the figure is shown.
  char text[64];
  // Both calls follow the same C locale, so the decimal separator written here is the one strtof
  // expects. A finite float has at most 39 digits before the point, so the text fits the buffer.
  std::snprintf(text, sizeof text, "%.1f", double(raw));
  return std::strtof(text, nullptr);
}

void HimetricToPixelsAt(Int32 himetricHeight, Int32 himetricWidth, float unitsX, float unitsY,
                        Int32& pixelHeight, Int32& pixelWidth) {
  // Dividing in double keeps the fraction. At 15 units per pixel, 2540 HIMETRIC becomes 1440 units
  // and then 96 pixels.
  const double heightUnits = double(himetricHeight) / 2540 * 1440;
  const double widthUnits = double(himetricWidth) / 2540 * 1440;
  // Zero units per pixel makes this quotient infinite or NaN; RoundToInt32 then refuses it and the
  // caller's value stays. Each side succeeds or fails separately.
  RoundToInt32(widthUnits / double(unitsX), pixelWidth);
  RoundToInt32(heightUnits / double(unitsY), pixelHeight);
}

void PixelsToHimetricAt(Int32 pixelHeight, Int32 pixelWidth, float unitsX, float unitsY,
                        Int32& himetricHeight, Int32& himetricWidth) {
  // The inverse path: 96 pixels at 15 units give 1440 units, then 2540 HIMETRIC. Zero units here
  // produce a plain 0, not a failed step.
  RoundToInt32(double(pixelHeight) * double(unitsY) / 1440 * 2540, himetricHeight);
  RoundToInt32(double(pixelWidth) * double(unitsX) / 1440 * 2540, himetricWidth);
}

}  // namespace units

namespace {

// The screen's units per pixel: 1440 over its logical pixels per inch.
void ScreenUnitsPerPixel(float& unitsX, float& unitsY) {
  unitsX = unitsY = 0;
  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  if (!screen) return;
  const int lpx = GetDeviceCaps(screen, LOGPIXELSX);
  const int lpy = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(desktop, screen);
  // 96 pixels per inch gives 15 units; a non-positive reading leaves 0.
  if (lpx > 0) unitsX = 1440.0f / float(lpx);
  if (lpy > 0) unitsY = 1440.0f / float(lpy);
}

// The units per pixel of the route that UseScreen picks; false when the
// physical metrics cannot be read.
bool RouteUnits(Bool16 useScreen, float& unitsX, float& unitsY) {
  // Only an exact True16 selects the logical route; any other value takes the physical metrics.
  if (useScreen == True16) {
    ScreenUnitsPerPixel(unitsX, unitsY);
    return true;
  }
  Int32 horzRes, vertRes, bitsPixel;
  return GetScreenMetrics(horzRes, vertRes, unitsX, unitsY, bitsPixel) == True16;
}

}  // namespace

Bool16 HimetricToPixels(Int32 HimetricHeight, Int32 HimetricWidth, Int32& PixelHeight,
                        Int32& PixelWidth, Bool16 UseScreen) {
  // Clearing first means an early return or a failed rounding step leaves 0.
  PixelHeight = PixelWidth = 0;
  if (HimetricHeight == 0 && HimetricWidth == 0) return False16;
  float unitsX, unitsY;
  if (!RouteUnits(UseScreen, unitsX, unitsY)) return False16;
  units::HimetricToPixelsAt(HimetricHeight, HimetricWidth, unitsX, unitsY, PixelHeight,
                            PixelWidth);
  return True16;
}

Bool16 HimetricToPixelsOn(HDC DeviceContext, Int32 HimetricHeight, Int32 HimetricWidth,
                          Int32& PixelHeight, Int32& PixelWidth) {
  const int lpx = DeviceContext ? GetDeviceCaps(DeviceContext, LOGPIXELSX) : 0;
  const int lpy = DeviceContext ? GetDeviceCaps(DeviceContext, LOGPIXELSY) : 0;
  if (lpx <= 0 || lpy <= 0) return HimetricToPixels(HimetricHeight, HimetricWidth, PixelHeight, PixelWidth, True16);
  PixelHeight = PixelWidth = 0;
  if (HimetricHeight == 0 && HimetricWidth == 0) return False16;
  units::HimetricToPixelsAt(HimetricHeight, HimetricWidth, 1440.0f / float(lpx), 1440.0f / float(lpy),
                            PixelHeight, PixelWidth);
  return True16;
}

Bool16 PixelsToHimetric(Int32 PixelHeight, Int32 PixelWidth, Int32& HimetricHeight,
                        Int32& HimetricWidth, Bool16 UseScreen) {
  HimetricHeight = HimetricWidth = 0;
  if (PixelHeight == 0 && PixelWidth == 0) return False16;
  float unitsX, unitsY;
  if (!RouteUnits(UseScreen, unitsX, unitsY)) return False16;
  // True16 means the route supplied units, not that both sides fitted: a side outside 32 bits
  // stays 0.
  units::PixelsToHimetricAt(PixelHeight, PixelWidth, unitsX, unitsY, HimetricHeight,
                            HimetricWidth);
  return True16;
}

Bool16 GetScreenMetrics(Int32& HorzRes, Int32& VertRes, float& UnitsPerPixelX,
                        float& UnitsPerPixelY, Int32& BitsPixel) {
  HorzRes = VertRes = BitsPixel = 0;
  UnitsPerPixelX = UnitsPerPixelY = 0;
  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  if (!screen) return False16;
  BitsPixel = GetDeviceCaps(screen, BITSPIXEL);
  HorzRes = GetDeviceCaps(screen, HORZRES);
  VertRes = GetDeviceCaps(screen, VERTRES);
  const int heightMillimetres = GetDeviceCaps(screen, VERTSIZE);
  const int widthMillimetres = GetDeviceCaps(screen, HORZSIZE);
  // HorzRes and VertRes must already be filled, since they are the divisors here.
  UnitsPerPixelX = units::UnitsPerPixelFromSize(widthMillimetres, HorzRes);
  UnitsPerPixelY = units::UnitsPerPixelFromSize(heightMillimetres, VertRes);
  ReleaseDC(desktop, screen);
  return True16;
}

}  // namespace modBitmap

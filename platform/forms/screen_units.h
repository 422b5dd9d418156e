// The screen in the form toolkit's units: twips per pixel (1440 / the
// screen's logical pixels per inch, 15 at 96 dpi), the screen's size in
// twips, and conversions between twips and pixels.
//
// Rule: twips become pixels rounded to the nearest pixel, halves away from
// zero, so that adjacent controls meet without gaps.
#pragma once

namespace forms {

int TwipsPerPixelX();
int TwipsPerPixelY();
int ScreenWidthTwips();
int ScreenHeightTwips();

int PixelsFromTwipsX(int twips);
int PixelsFromTwipsY(int twips);
int TwipsFromPixelsX(int pixels);
int TwipsFromPixelsY(int pixels);

}  // namespace forms

// Mask device contexts: from a bitmap and its transparent colour, a DC
// with the picture's transparent pixels turned white and a DC with a
// black-and-white colour mask of them, for callers that compose
// transparent pictures themselves.
//
// The one rule: past its checks the routine consumes the bitmap. It stays
// in the image DC handed back, or is deleted when no image DC is wanted.
#include "toolkit/modBitmap.h"

namespace modBitmap {

namespace {

// Hands a scratch DC back or frees it, by the request values on entry;
// `made` is the bitmap that the DC holds, deleted when the DC is freed.
void HandBack(bool wanted, bool deleteFirstObject, HDC dc, HGDIOBJ kept, HANDLE made, HDC& outDC,
              HGDIOBJ& outOld) {
  if (!wanted) {
    HDC freed = dc;
    HGDIOBJ saved = kept;
    if (freed) FreeMemoryDC(freed, saved);
    // The DC may not have taken the bitmap (or may not exist); the bitmap
    // goes all the same. A second delete of a freed handle is refused
    // harmlessly.
    if (made) DeleteObject(made);
    outDC = 0;
    outOld = 0;
    return;
  }
  outDC = dc;
  if (deleteFirstObject) {
    if (kept) DeleteObject(kept);
  } else {
    outOld = kept;
  }
}

}  // namespace

Bool16 CreateMaskDCs(HBITMAP hBitmap, Colour TransColor, HDC& hImageDC, HDC& hMaskDC,
                     HGDIOBJ& hImageOld, HGDIOBJ& hMaskOld) {
  if (hBitmap == 0) return False16;
  const bool wantImage = hImageDC != kNotWanted;
  const bool wantMask = hMaskDC != kNotWanted;
  if (!wantImage && !wantMask) return False16;
  const Colour trans = TranslateColor(TransColor, 0);
  if (trans == -1) return False16;
  Int32 height = 0, width = 0;
  Int16 bitsPixel = 0;
  double imageSize = 0;
  if (GetBitmapInfo(hBitmap, height, width, bitsPixel, imageSize) != True16) return False16;

  HDC monoDC = CreateMemoryDC();
  HDC maskDC = CreateMemoryDC();
  HDC imageDC = CreateMemoryDC();
  // Compatible with a fresh memory DC, hence monochrome.
  HBITMAP monoBitmap = CreateCompatibleBitmap(monoDC, width, height);
  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  HBITMAP colorMask = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(desktop, screen);

  HGDIOBJ monoOld = 0, maskOld = 0, imageOld = 0;
  SelectAndSave(monoDC, monoBitmap, monoOld);
  SelectAndSave(maskDC, colorMask, maskOld);
  SelectAndSave(imageDC, hBitmap, imageOld);

  // 1 (white) where the picture has the transparent colour, 0 elsewhere.
  const COLORREF oldBack = SetBkColor(imageDC, COLORREF(trans));
  BitBlt(monoDC, 0, 0, width, height, imageDC, 0, 0, SRCCOPY);
  SetBkColor(imageDC, oldBack);
  // Monochrome into colour: 0 takes the text colour (black), 1 the
  // background colour (white); OR-ing turns the transparent pixels white.
  BitBlt(imageDC, 0, 0, width, height, monoDC, 0, 0, SRCPAINT);
  BitBlt(maskDC, 0, 0, width, height, monoDC, 0, 0, SRCCOPY);

  HandBack(wantImage, hImageOld == kNotWanted, imageDC, imageOld, hBitmap, hImageDC, hImageOld);
  HandBack(wantMask, hMaskOld == kNotWanted, maskDC, maskOld, colorMask, hMaskDC, hMaskOld);
  // A mask DC handed back without the colour mask in it cannot free it.
  if (wantMask && maskOld == 0 && colorMask) DeleteObject(colorMask);
  FreeMemoryDC(monoDC, monoOld);
  if (monoBitmap) DeleteObject(monoBitmap);
  if (monoDC) DeleteDC(monoDC);
  return True16;
}

}  // namespace modBitmap

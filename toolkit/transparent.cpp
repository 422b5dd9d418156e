// Transparent drawing: a bitmap laid over a background through a mask made
// from its transparent colour, with the exact sequence of blits the
// platform's masked drawing uses, and its grey twin.
//
// The one rule: the caller's bitmap is blackened where transparent during
// the call and gets its saved pixels back before the routine returns.
#include "toolkit/grey_pixels.h"
#include "toolkit/modBitmap.h"

namespace modBitmap {

namespace {

constexpr DWORD kDestAndNotSource = 0x00220326;  // DSna: destination AND NOT source

// A scratch DC compatible with the destination holding a bitmap of its own.
struct Scratch {
  HDC dc = 0;
  HBITMAP bitmap = 0;
  HGDIOBJ kept = 0;

  void Select() { kept = SelectObject(dc, bitmap); }
  // Puts the first object back and deletes the bitmap made for the DC
  // (also when the DC could not take it).
  void Unselect() {
    if (kept) SelectObject(dc, kept);
    if (bitmap) DeleteObject(bitmap);
  }
};

// A bitmap with alpha in place of a transparent colour: blended over the
// background, which is first copied from hBackDC when there is one.
Bool16 DrawAlphaOver(HDC hDestDC, HBITMAP hBitmap, Int32 X, Int32 Y, Int32 SrcX, Int32 SrcY,
                     HDC hBackDC, Bool16 Grey) {
  BITMAP bm{};
  if (GetObjectA(hBitmap, sizeof bm, &bm) == 0) return False16;
  if (hBackDC) BitBlt(hDestDC, X, Y, bm.bmWidth, bm.bmHeight, hBackDC, X, Y, SRCCOPY);
  return DrawBitmapAlpha(hDestDC, hBitmap, X, Y, SrcX, SrcY, Grey);
}

}  // namespace

Bool16 DrawBitmapTransparent(HDC hDestDC, HBITMAP hBitmap, Colour TransColor, Int32 X, Int32 Y,
                             Int32 SrcX, Int32 SrcY, HDC hBackDC) {
  if (hDestDC == 0 || hBitmap == 0) return False16;
  const Colour trans = TranslateColor(TransColor, 0);
  if (trans == -1) return False16;
  if (BitmapHasAlpha(hBitmap) == True16) return DrawAlphaOver(hDestDC, hBitmap, X, Y, SrcX, SrcY, hBackDC, False16);

  // The source DC is deleted at the end with the bitmap still in it, which
  // frees the bitmap. A bitmap that names nothing or lives in another DC
  // would have the blits below read the DC's first 1x1 bitmap instead:
  // refuse it.
  HDC source = CreateCompatibleDC(hDestDC);
  BITMAP bm{};
  if (!SelectObject(source, hBitmap) || GetObjectA(hBitmap, sizeof bm, &bm) == 0) {
    if (source) DeleteDC(source);
    return False16;
  }
  const int w = bm.bmWidth, h = bm.bmHeight;

  Scratch mask, composite, save;
  mask.dc = CreateCompatibleDC(hDestDC);
  composite.dc = CreateCompatibleDC(hDestDC);
  save.dc = CreateCompatibleDC(hDestDC);
  // The mask is monochrome, wholly overwritten below.
  mask.bitmap = CreateBitmap(w, h, 1, 1, nullptr);
  composite.bitmap = CreateCompatibleBitmap(hDestDC, w, h);
  save.bitmap = CreateCompatibleBitmap(hDestDC, w, h);
  for (Scratch* s : {&mask, &composite, &save}) s->Select();

  SetMapMode(source, GetMapMode(hDestDC));
  // Keep the caller's pixels.
  BitBlt(save.dc, 0, 0, w, h, source, SrcX, SrcY, SRCCOPY);
  // Colour to monochrome: 1 (white) where the pixel equals the source's
  // background colour, 0 elsewhere.
  const COLORREF oldBack = SetBkColor(source, COLORREF(trans));
  BitBlt(mask.dc, 0, 0, w, h, source, SrcX, SrcY, SRCCOPY);
  SetBkColor(source, oldBack);
  // The background, kept where transparent and black elsewhere; then the
  // picture, black where transparent, laid over it. Monochrome into colour
  // takes the text colour (black) for 0 and the background (white) for 1;
  // the picture is ANDed with the mask's inverse (operation DSna), which
  // is what ANDing it with an inverted copy of the mask gives.
  BitBlt(composite.dc, 0, 0, w, h, hBackDC ? hBackDC : hDestDC, X, Y, SRCCOPY);
  BitBlt(composite.dc, 0, 0, w, h, mask.dc, 0, 0, SRCAND);
  BitBlt(source, SrcX, SrcY, w, h, mask.dc, 0, 0, kDestAndNotSource);
  BitBlt(composite.dc, 0, 0, w, h, source, SrcX, SrcY, SRCPAINT);
  BitBlt(hDestDC, X, Y, w, h, composite.dc, 0, 0, SRCCOPY);
  // The caller's bitmap gets its own pixels back.
  BitBlt(source, SrcX, SrcY, w, h, save.dc, 0, 0, SRCCOPY);

  for (Scratch* s : {&mask, &composite, &save}) s->Unselect();
  for (HDC dc : {composite.dc, mask.dc, source, save.dc})
    if (dc) DeleteDC(dc);
  return True16;
}

Bool16 DrawBitmapGreyTransparent(HDC hDestDC, HBITMAP hBitmap, Colour TransColor, Int32 X,
                                 Int32 Y, Int32 SrcX, Int32 SrcY, HDC hBackDC) {
  if (hDestDC == 0 || hBitmap == 0) return False16;
  const Colour trans = TranslateColor(TransColor, 0);
  if (trans == -1) return False16;
  if (BitmapHasAlpha(hBitmap) == True16) return DrawAlphaOver(hDestDC, hBitmap, X, Y, SrcX, SrcY, hBackDC, True16);
  HDC scratch = CreateMemoryDC();
  if (!scratch) return False16;
  HANDLE copy = 0;
  if (CopyPictureHandle(hBitmap, copy, 0, 0, 0, 0) != True16) {
    DeleteDC(scratch);
    return False16;
  }

  Bool16 result = False16;
  BITMAP bm{};
  if (copy && GetObjectA(copy, sizeof bm, &bm) != 0) {
    HGDIOBJ kept = SelectObject(scratch, copy);
    // Keeping the transparent colour keeps the transparent areas
    // transparent, whatever colour it is.
    if (kept) grey::GreyPixels(scratch, bm.bmWidth, bm.bmHeight, trans);
    if (kept) SelectObject(scratch, kept);
    result = ToBool16(DrawBitmapTransparent(hDestDC, HBITMAP(copy), TransColor, X, Y, SrcX, SrcY,
                                            hBackDC) == True16);
  }
  DeleteDC(scratch);
  if (copy) DeleteObject(copy);
  return result;
}

}  // namespace modBitmap

// The picture cell of an item: the picture of a slot drawn into its 16 by 16
// square, as the toolkit routine for its kind, the transparency settings and
// the greyed look ask; with a scale factor N a 16 by 16 picture is drawn at
// 16 by 16 and enlarged by nearest neighbour, so pixel art stays crisp, and
// a picture made for the scale (up to 16N a side) is drawn pixel for pixel.
//
// A bitmap with an alpha channel is blended by it (greyed with its alpha
// kept) over the square filled with the background, in place of the
// transparent colour.
//
// Rule: the picture stays the list's; the only object made here, the brush
// of the square's background, is deleted in the same call.
#include <new>

#include "engine/cPictavo.h"
#include "engine/paint_coords.h"
#include "toolkit/modBitmap.h"

Bool16 cPictavo::DrawItemPicture(Int16 PictureIndex, Colour BackColor, HDC hDC, Int32 X, Int32 Y,
                                 Int32 Height, Int32 Width, Bool16 Disabled, bool SquareShowsBack) {
  if (MenuPictureSlots_ <= 0 || PicAssignmentCount_ <= 0 || PictureIndex == -1) return False16;
  if (PictureIndex < 0 || PictureIndex >= MenuPictureSlots_) return False16;
  const PictureRef picture = MenuPictures_[size_t(PictureIndex)];
  if (!picture) return False16;
  const bool greyed = Disabled != 0;
  Int32 pixelHeight = 0, pixelWidth = 0;
  PictureSizeOn(PictureIndex, picture, hDC, pixelHeight, pixelWidth);
  // A picture larger than 16 by 16 was made for the scale: drawn pixel for
  // pixel. A 16 by 16 one is drawn at its size and enlarged.
  constexpr Int32 kSide = 16;
  if (Scale_ <= 1 || PictureScratch_.dc == 0 || pixelHeight > kSide || pixelWidth > kSide)
    return DrawPictureObject(picture, pixelHeight, pixelWidth, BackColor, hDC, X, Y, Height, Width, greyed,
                             SquareShowsBack);

  // The picture is drawn at its own size on what the square shows (taken
  // back at 1/factor: it is one colour there, the item's background; when
  // that is BackColor, the scratch square is filled with it instead), then
  // the whole square enlarged.
  const HDC scratch = PictureScratch_.dc;
  if (SquareShowsBack)
    FillPictureSquare(BackColor, scratch, 0, 0, kSide, kSide);
  else
    StretchBlt(scratch, 0, 0, kSide, kSide, hDC, X, Y, Width, Height, SRCCOPY);
  const Bool16 drawn = DrawPictureObject(picture, pixelHeight, pixelWidth, BackColor, scratch, 0, 0, kSide, kSide,
                                         greyed, SquareShowsBack);
  StretchBlt(hDC, X, Y, Width, Height, scratch, 0, 0, kSide, kSide, SRCCOPY);
  return drawn;
}

void cPictavo::FillPictureSquare(Colour BackColor, HDC hDC, Int32 X, Int32 Y, Int32 Height,
                                 Int32 Width) {
  const LOGBRUSH lb{BS_SOLID, COLORREF(modBitmap::TranslateColor(BackColor)), 0};
  if (const HBRUSH brush = CreateBrushIndirect(&lb)) {
    const RECT square{X, Y, AddCoord(X, Width), AddCoord(Y, Height)};
    FillRect(hDC, &square, brush);
    DeleteObject(brush);
  }
}

void cPictavo::PictureSizeOn(Int16 Index, const PictureRef& picture, HDC hDC, Int32& pixelHeight,
                             Int32& pixelWidth) {
  const int lpx = GetDeviceCaps(hDC, LOGPIXELSX), lpy = GetDeviceCaps(hDC, LOGPIXELSY);
  const LONG h = picture.Height(), w = picture.Width();
  if (Index >= 0 && size_t(Index) < PictureSizes_.size()) {
    const PictureSize& kept = PictureSizes_[size_t(Index)];
    if (kept.logPixelsX == lpx && kept.logPixelsY == lpy && kept.himetricHeight == h && kept.himetricWidth == w &&
        lpx > 0 && lpy > 0) {
      pixelHeight = kept.height;
      pixelWidth = kept.width;
      return;
    }
  }
  pixelHeight = pixelWidth = 0;
  modBitmap::HimetricToPixelsOn(hDC, h, w, pixelHeight, pixelWidth);
  if (Index < 0 || Index >= MenuPictureSlots_) return;
  try {
    if (PictureSizes_.size() <= size_t(Index)) PictureSizes_.resize(size_t(MenuPictureSlots_));
  } catch (const std::bad_alloc&) {
    return;  // found again next time
  }
  PictureSizes_[size_t(Index)] = {lpx, lpy, h, w, pixelHeight, pixelWidth};
}

Bool16 cPictavo::DrawPictureObject(const PictureRef& picture, Int32 pixelHeight, Int32 pixelWidth,
                                   Colour BackColor, HDC hDC, Int32 X, Int32 Y, Int32 Height, Int32 Width,
                                   bool greyed, bool squareShowsBack) {
  // A picture larger than the square (accepted at a larger scale than the
  // one now in use): an icon is drawn at the square's size, a bitmap not.
  const bool tooLarge = pixelHeight > Height || pixelWidth > Width;
  switch (picture.Type()) {
    case PICTYPE_ICON: {
      const HICON icon = HICON(picture.Handle());
      if (tooLarge) {
        pixelHeight = Height;
        pixelWidth = Width;
      }
      const Bool16 drawn =
          greyed ? modBitmap::DrawIconGrey(hDC, icon, X, Y, pixelHeight, pixelWidth)
                 : modBitmap::DrawIconAt(hDC, icon, X, Y, pixelHeight, pixelWidth);
      return drawn == True16 ? True16 : False16;
    }
    case PICTYPE_BITMAP: {
      if (tooLarge) return False16;
      const HBITMAP bitmap = HBITMAP(picture.Handle());
      const bool transparent = TransparentBitmaps_ != False16 && TransparentColor_ != -1 &&
                               modBitmap::TranslateColor(TransparentColor_, 0) != -1;
      if (transparent) {
        // The transparent colour shows the background the item stands on,
        // over the whole square, also where a smaller bitmap does not reach;
        // the transparent drawing blends a bitmap with alpha by it instead.
        if (!squareShowsBack) FillPictureSquare(BackColor, hDC, X, Y, Height, Width);
        if (greyed)
          modBitmap::DrawBitmapGreyTransparent(hDC, bitmap, TransparentColor_, X, Y, 0, 0, 0);
        else
          modBitmap::DrawBitmapTransparent(hDC, bitmap, TransparentColor_, X, Y, 0, 0, 0);
      } else if (modBitmap::BitmapHasAlpha(bitmap) == True16) {
        // Its alpha decides what shows through, over the background of the
        // whole square.
        if (!squareShowsBack) FillPictureSquare(BackColor, hDC, X, Y, Height, Width);
        modBitmap::DrawBitmapAlpha(hDC, bitmap, X, Y, 0, 0, greyed ? True16 : False16);
      } else if (greyed) {
        modBitmap::DrawBitmapGrey(hDC, bitmap, X, Y, 0, 0, False16);
      } else {
        modBitmap::BlitBitmap(hDC, bitmap, X, Y, 0, 0, SRCCOPY);
      }
      return True16;
    }
    default:
      return True16;
  }
}

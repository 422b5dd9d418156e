// The picture routines of the toolkit: picture sizes and units, copies of
// picture handles, grey, transparent and masked drawing, mask device
// contexts and the general blit.
//
// Conventions of the whole toolkit hold here: 16-bit booleans (-1 true,
// 0 false), size pairs height first (CopyPictureHandle and TileBitmapIntoDC
// take width first), colours through TranslateColor, and every device
// context and bitmap a routine makes is deleted before it returns (only
// CreateMaskDCs consumes the bitmap it is given).
#pragma once

#include <array>

#include "platform/value_widths.h"
#include "seam/win32.h"

namespace modBitmap {

// ---- picture sizes and units ------------------------------------------------
// HIMETRIC (2540 to the inch) and pixels meet in units of 1/1440 inch. With
// UseScreen -1 the screen's units per pixel are 1440 / logical pixels per
// inch (15 at 96 dpi); any other value takes GetScreenMetrics' physical
// figures. Rounding is to the nearest integer, halves to even. A step whose
// result is not a finite 32-bit value leaves its output at 0.

// False (both outputs 0) when both inputs are 0 or the physical metrics
// cannot be read.
Bool16 HimetricToPixels(Int32 HimetricHeight, Int32 HimetricWidth, Int32& PixelHeight,
                        Int32& PixelWidth, Bool16 UseScreen);
Bool16 PixelsToHimetric(Int32 PixelHeight, Int32 PixelWidth, Int32& HimetricHeight,
                        Int32& HimetricWidth, Bool16 UseScreen);
// HimetricToPixels with UseScreen -1 at the logical pixels per inch that
// DeviceContext reports (the screen's, for a screen, window or memory DC),
// so that a paint needs no screen DC of its own; with a DC that reports
// none, as HimetricToPixels for the screen.
Bool16 HimetricToPixelsOn(HDC DeviceContext, Int32 HimetricHeight, Int32 HimetricWidth,
                          Int32& PixelHeight, Int32& PixelWidth);
// The screen's resolution and colour depth, and the size of one pixel in
// 1/1440 inch from its size in millimetres (56.7 units per millimetre),
// rounded to a tenth. False (all outputs 0) without a screen DC.
Bool16 GetScreenMetrics(Int32& HorzRes, Int32& VertRes, float& UnitsPerPixelX,
                        float& UnitsPerPixelY, Int32& BitsPixel);

// ---- picture handle copies --------------------------------------------------
// A new image of ImageType (0 bitmap, 1 icon, 2 cursor, 3 enhanced
// metafile) that the caller owns. A 0 Width or Height takes both sides from
// the image. Monochrome -1 asks for a monochrome copy. False with hCopy 0
// when the image is 0, its size cannot be read or the copy fails.
Bool16 CopyPictureHandle(HANDLE hImage, HANDLE& hCopy, Int32 ImageType, Int32 Width, Int32 Height,
                         Bool16 Monochrome);
// Selects a new screen-format bitmap of Width by Height into hDC and fills
// it with the picture, repeated side by side when the picture is smaller.
// DeleteOld -1 deletes the bitmap it displaces; otherwise that one is left
// alone. False, with hDC unchanged, when the bitmap cannot be made or
// selected.
Bool16 TileBitmapIntoDC(HBITMAP hBitmap, HDC hDC, Int32 Width, Int32 Height, Int32 DeleteOld);

// ---- grey, transparent and masked drawing -----------------------------------
// Colours that the grey drawings leave as they are.
inline constexpr std::array<Colour, 16> KeptGreys = {
    0x000000, 0xFFFFFF, 0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060,
    0x707070, 0x808080, 0xA0A0A0, 0xB0B0B0, 0xC0C0C0, 0xD0D0D0, 0xE0E0E0, 0xF0F0F0};
// Whether a colour is one of KeptGreys.
bool IsKeptGrey(Colour color);

// The grey of level 0.33 R + 0.59 G + 0.11 B (rounded, halves to even,
// clamped to 255); KeepColor (unless -1) comes back unchanged.
Colour GreyColor(Colour Color, Colour KeepColor);

// The bitmaps are drawn whole (their own width and height) with their top
// left at (X, Y); (SrcX, SrcY) is the first pixel taken from the bitmap.
Bool16 BlitBitmap(HDC hDestDC, HBITMAP hBitmap, Int32 X, Int32 Y, Int32 SrcX, Int32 SrcY,
                  DWORD Rop);
// Draws the bitmap greyed. InPlace non-zero greys the caller's bitmap for
// good; 0 greys a private copy.
Bool16 DrawBitmapGrey(HDC hDestDC, HBITMAP hBitmap, Int32 X, Int32 Y, Int32 SrcX, Int32 SrcY,
                      Bool16 InPlace);
// Draws the bitmap with TransColor showing the background: that of hBackDC
// at (X, Y) when it is not 0, else what hDestDC already holds. The caller's
// bitmap is changed during the call and has its own pixels again after it.
// False for a 0 handle, a colour that names none, or a bitmap that cannot be
// read or selected.
Bool16 DrawBitmapTransparent(HDC hDestDC, HBITMAP hBitmap, Colour TransColor, Int32 X, Int32 Y,
                             Int32 SrcX, Int32 SrcY, HDC hBackDC);
// Greys a copy (keeping TransColor) and draws it transparently.
Bool16 DrawBitmapGreyTransparent(HDC hDestDC, HBITMAP hBitmap, Colour TransColor, Int32 X,
                                 Int32 Y, Int32 SrcX, Int32 SrcY, HDC hBackDC);
// Bitmaps with an alpha channel: a 32-bit bitmap some of whose pixels have
// a non-zero top byte. Such a bitmap is drawn blended by its alpha (B, G,
// R with straight alpha, as picture files hold it) instead of through a
// transparent colour: DrawBitmapTransparent and DrawBitmapGreyTransparent
// ignore TransColor for it (but still refuse one that names no colour),
// and DrawBitmapGrey blends its greyed copy (in place: copies it as is).
Bool16 BitmapHasAlpha(HBITMAP hBitmap);
// Draws the bitmap from (SrcX, SrcY) on blended over hDestDC at (X, Y),
// greyed (alpha kept) when Grey is non-zero. False for a 0 handle, a
// bitmap that is not 32-bit or a source position outside it.
Bool16 DrawBitmapAlpha(HDC hDestDC, HBITMAP hBitmap, Int32 X, Int32 Y, Int32 SrcX, Int32 SrcY,
                       Bool16 Grey);
// Draws a greyed copy of the icon (or cursor, hot spot 0, 0); a 0 Height or
// Width draws at the icon's own size. False for a monochrome icon.
Bool16 DrawIconGrey(HDC hDC, HICON hIcon, Int32 X, Int32 Y, Int32 Height, Int32 Width);
Bool16 DrawCursorGrey(HDC hDC, HCURSOR hCursor, Int32 X, Int32 Y, Int32 Height, Int32 Width);

// ---- mask device contexts and general blits ---------------------------------
// The request value of CreateMaskDCs' in-out handles.
inline const HANDLE kNotWanted = HANDLE(-1);

// From hBitmap and TransColor, an image DC holding the picture with its
// transparent pixels white and a mask DC holding a colour mask (white where
// transparent, black elsewhere). kNotWanted (-1) in hImageDC or hMaskDC on
// entry: that DC is not made available (0 on return); -1 in hImageOld or
// hMaskOld: the DC's first object is deleted instead of handed back. Past its
// checks the routine consumes hBitmap: it stays in the image DC, or is
// deleted when no image DC is wanted.
Bool16 CreateMaskDCs(HBITMAP hBitmap, Colour TransColor, HDC& hImageDC, HDC& hMaskDC,
                     HGDIOBJ& hImageOld, HGDIOBJ& hMaskOld);
// Copies from a DC or from a bitmap (a 0 source size takes that side from
// the source bitmap) with any raster operation; Stretch -1 scales to
// DestHeight by DestWidth unless that is the source size or has a 0 side.
// Refresh -1 invalidates hWnd after a successful copy.
Bool16 BlitBitmapEx(HDC hDestDC, HDC hSrcDC, HBITMAP hSrcBitmap, Int32 DestX, Int32 DestY,
                    Int32 SrcX, Int32 SrcY, Int32 SrcHeight, Int32 SrcWidth, DWORD Rop,
                    Bool16 Stretch, Int32 DestHeight, Int32 DestWidth, Bool16 Refresh, HWND hWnd);

}  // namespace modBitmap

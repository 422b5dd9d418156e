// What tests and tools may see of the platform that a program cannot:
// live object counts per kind and direct pixel access to bitmaps.
#pragma once

#include "platform/types.h"

namespace pv {

enum class ObjectKind { DC, Bitmap, Pen, Brush, Font, Icon, EnhMetaFile, Window, Menu, Picture,
                        AcceleratorTable };

// Objects created and not yet deleted (stock objects are not counted).
int LiveObjects(ObjectKind kind);
// The sum over every GDI kind (DC, bitmap, pen, brush, font, icon,
// metafile), the analogue of the platform's GDI object count.
int LiveGdiObjects();

// Pixel of a bitmap as a COLORREF (monochrome: 0 black, 0xFFFFFF white);
// CLR_INVALID outside the bitmap or for a bad handle.
COLORREF BitmapPixel(HBITMAP bmp, int x, int y);
BOOL SetBitmapPixel(HBITMAP bmp, int x, int y, COLORREF color);

// The screen's logical size; takes effect before the first screen DC is
// made. The screen has this size times the desktop scale in pixels.
void SetScreenSize(int width, int height);

// The desktop at 96 x N dots per inch (N from 1 to 3): system metrics,
// system fonts, LOGPIXELSX/Y and the screen's pixel size follow. Set it
// before the first window; a screen already made is made again, empty.
// False (and nothing changed) for another N.
bool SetDesktopScale(int scale);
int DesktopScale();

}  // namespace pv

// LoadImageA: bitmaps, icons and cursors from the program's resources.
#include <cstring>

#include "platform/gdi/packed_dib.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "platform/user/icon_choice.h"

using namespace pv;

namespace {

// The bytes of a resource, or false when it is not there.
bool ResourceBytes(HINSTANCE module, LPCSTR name, LPCSTR type, const BYTE** data, DWORD* size) {
  const HRSRC r = FindResourceA(module, name, type);
  if (!r) return false;
  const HGLOBAL g = LoadResource(module, r);
  *data = static_cast<const BYTE*>(LockResource(g));
  *size = SizeofResource(module, r);
  return *data != nullptr;
}

HANDLE LoadBitmapResource(HINSTANCE module, LPCSTR name, int cx, int cy, UINT flags) {
  const BYTE* data;
  DWORD size;
  if (!ResourceBytes(module, name, RT_BITMAP, &data, &size)) return 0;
  PackedDib dib;
  if (!ParsePackedDib(data, size, kPixelsFollowTable, DibUse::Bitmap, &dib)) return 0;
  HBITMAP bmp = BitmapFromDib(dib);
  if (bmp && ((cx != 0 && cx != dib.width) || (cy != 0 && cy != dib.height) ||
              ((flags & LR_MONOCHROME) && !dib.monochrome))) {
    const HBITMAP sized = HBITMAP(CopyImage(bmp, IMAGE_BITMAP, cx, cy, flags & LR_MONOCHROME));
    DeleteObject(bmp);
    bmp = sized;
  }
  return bmp;
}

HANDLE LoadIconResource(HINSTANCE module, LPCSTR name, bool icon, int cx, int cy, UINT flags) {
  const BYTE* dir;
  DWORD dirSize;
  if (!ResourceBytes(module, name, icon ? RT_GROUP_ICON : RT_GROUP_CURSOR, &dir, &dirSize))
    return 0;
  // The image is chosen for the size asked for, or the system's size.
  const int id = LookupIconIdInDirectory(dir, dirSize, icon, cx, cy);
  if (id == 0) return 0;
  const BYTE* bits;
  DWORD size;
  if (!ResourceBytes(module, MAKEINTRESOURCEA(WORD(id)), icon ? RT_ICON : RT_CURSOR, &bits, &size))
    return 0;
  return CreateIconFromResourceEx(bits, size, icon ? TRUE : FALSE, 0x00030000, cx, cy, flags);
}

}  // namespace

HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
  // A null module asks for the system's own images, which the stand-in has
  // none of.
  if (module == 0 || !name || cx < 0 || cy < 0 || (flags & LR_LOADFROMFILE)) return 0;
  switch (type) {
    case IMAGE_BITMAP: return LoadBitmapResource(module, name, cx, cy, flags);
    case IMAGE_ICON: return LoadIconResource(module, name, true, cx, cy, flags);
    case IMAGE_CURSOR: return LoadIconResource(module, name, false, cx, cy, flags);
    default: return 0;
  }
}

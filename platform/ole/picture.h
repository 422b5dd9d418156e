// Picture objects: a shared, reference-counted wrapper around one bitmap,
// metafile, icon or enhanced metafile handle that reports its kind, its size
// in HIMETRIC units (hundredths of a millimetre) and its handle.
//
// The one rule: a picture created with ownership destroys its handle when the
// last reference to it goes, so the creator must not delete that handle after
// a successful OleCreatePictureIndirect. After a failed call the handle stays
// the caller's.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ole.h"
#include "platform/types.h"

// ---- interface identifiers ------------------------------------------------
struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
static_assert(sizeof(GUID) == 16);
using IID = GUID;

constexpr bool operator==(const GUID& a, const GUID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return false;
  return true;
}

// {00000000-0000-0000-C000-000000000046}
constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// {00020400-0000-0000-C000-000000000046}
constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// {7BF80980-BF32-101A-8BBB-00AA00300CAB}
constexpr IID IID_IPicture = {0x7BF80980, 0xBF32, 0x101A,
                              {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
// {7BF80981-BF32-101A-8BBB-00AA00300CAB}: the picture's dispatch interface.
constexpr IID IID_IPictureDisp = {0x7BF80981, 0xBF32, 0x101A,
                                  {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

// ---- picture description --------------------------------------------------
constexpr UINT PICTYPE_NONE = 0;
constexpr UINT PICTYPE_BITMAP = 1;
constexpr UINT PICTYPE_METAFILE = 2;
constexpr UINT PICTYPE_ICON = 3;
constexpr UINT PICTYPE_ENHMETAFILE = 4;

// The platform's layout: 8 bytes of header and a union whose largest member
// (the metafile's handle and two extents) makes the whole 20 bytes. Callers
// traditionally set cbSizeofstruct to 16 for every kind; any value of 16 or
// more is accepted, and the metafile extents are read from the structure
// whatever the declared size (they always lie inside this type).
struct PICTDESC {
  UINT cbSizeofstruct;
  UINT picType;
  union {
    struct {
      HBITMAP hbitmap;
      HPALETTE hpal;
    } bmp;
    struct {
      HMETAFILE hmeta;
      int xExt;  // HIMETRIC
      int yExt;  // HIMETRIC
    } wmf;
    struct {
      HICON hicon;
    } icon;
    struct {
      HENHMETAFILE hemf;
    } emf;
  };
};
static_assert(sizeof(PICTDESC) == 20);
constexpr UINT kMinPictDescSize = 16;

// ---- the picture object ---------------------------------------------------
class Picture {
 public:
  // An empty picture: kind PICTYPE_NONE, handle 0, size 0 by 0.
  static std::shared_ptr<Picture> Empty();

  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  UINT Type() const { return type_; }
  HANDLE Handle() const { return handle_; }
  HPALETTE hPal() const { return hpal_; }
  // Size in HIMETRIC: round(pixels * 2540 / 96) for bitmaps and icons, the
  // frame of an enhanced metafile, the given extents of a metafile.
  LONG Width() const { return width_; }
  LONG Height() const { return height_; }
  // True when the picture destroys its handle on release.
  bool OwnsHandle() const { return own_; }

 private:
  friend HRESULT OleCreatePictureIndirect(const PICTDESC*, const IID&, BOOL,
                                          std::shared_ptr<Picture>*);
  Picture(UINT type, HANDLE handle, HPALETTE hpal, LONG width, LONG height, bool own);

  UINT type_;
  HANDLE handle_;
  HPALETTE hpal_;
  LONG width_;
  LONG height_;
  bool own_;
};

// Creates a picture from a description. S_OK with *out set; otherwise
// *out is empty and:
//   E_POINTER      desc or out is null;
//   E_NOINTERFACE  iid is none of IUnknown, IDispatch, IPicture, IPictureDisp;
//   E_INVALIDARG   cbSizeofstruct below 16, an unknown picType, or a handle
//                  that names no live object of the described kind.
// PICTYPE_NONE makes an empty picture. The stand-in has no Windows metafile
// objects, so a metafile handle is taken as it is (any non-zero value) and
// never destroyed.
HRESULT OleCreatePictureIndirect(const PICTDESC* desc, const IID& iid, BOOL own,
                                 std::shared_ptr<Picture>* out);

namespace pv {
// Picture objects alive right now (for ObjectKind::Picture counts).
int LivePictures();
}  // namespace pv

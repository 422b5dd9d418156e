// Picture objects from raw handles: the argument checks, the picture
// description of each kind and the texts of the creation call's failures.
//
// A refused argument is final: the routine returns at once, so no object is
// ever handed out (and no handle taken over) under a failure number.
#include "toolkit/picture_from_handle.h"

namespace modBitmap {
namespace {

// The 16-bit platform's code for invalid arguments, which the texts keep.
constexpr HRESULT kInvalidArguments16 = int32_t(0x80000003u);
// Every kind is described with the size callers have always given.
constexpr UINT kDescribedSize = 16;

}  // namespace

std::string PictureErrorText(Int32 ResultCode) {
  switch (ResultCode) {
    case E_NOINTERFACE: return "The object does not support the interface specified in riid.";
    case E_POINTER: return "The address in pPictDesc or ppvObj is not valid. For example, it may be NULL.";
    case kInvalidArguments16: return "One or more arguments are invalid.";
    case E_OUTOFMEMORY: return "Ran out of memory.";
    case E_UNEXPECTED: return "Catastrophic Failure.";
    default: return "Unknown Error.";
  }
}

PictureRef CreatePictureFromHandle(HANDLE hPicture, Int32 PicType, HPALETTE hPalette, Int32 Height,
                                   Int32 Width, Int32& ErrorNumber, std::string& ErrorText) {
  ErrorNumber = 0;
  ErrorText.clear();
  const char* refusal = hPicture == 0   ? "Invalid bitmap handle"
                        : PicType == 0 ? "Invalid picture type specified."
                        : PicType == Int32(PICTYPE_METAFILE) && (Height == -1 || Width == -1)
                            ? "Invalid metafile dimentions specified."
                            : nullptr;
  if (refusal) {
    ErrorNumber = kRefusedArgument;
    ErrorText = refusal;
    return nullptr;
  }

  PICTDESC desc{};
  desc.cbSizeofstruct = kDescribedSize;
  desc.picType = UINT(PicType);
  switch (PicType) {
    case PICTYPE_BITMAP:
      desc.bmp.hbitmap = HBITMAP(hPicture);
      desc.bmp.hpal = hPalette;
      break;
    case PICTYPE_METAFILE:
      desc.wmf.hmeta = HMETAFILE(hPicture);
      desc.wmf.xExt = Width;
      desc.wmf.yExt = Height;
      break;
    case PICTYPE_ICON: desc.icon.hicon = HICON(hPicture); break;
    case PICTYPE_ENHMETAFILE: desc.emf.hemf = HENHMETAFILE(hPicture); break;
    default: return nullptr;  // no kind to describe: no object, and nothing failed
  }

  // The picture interface itself rather than its dispatch interface: the
  // same object, and the one both platforms hand back as a PictureRef.
  PictureRef picture;
  const HRESULT hr = seam::CreatePictureIndirect(desc, TRUE, picture);
  if (hr == S_OK) return picture;
  ErrorNumber = hr;
  ErrorText = PictureErrorText(hr);
  return nullptr;
}

}  // namespace modBitmap

// Picture files and resources for forms, over the platform's picture-file
// service and its resource calls.
#include "platform/forms/picture_io.h"

#include "platform/kernel.h"
#include "platform/ole/picture_files.h"
#include "platform/user.h"

namespace forms {

namespace {

int ErrorOf(HRESULT hr) {
  switch (hr) {
    case S_OK: return 0;
    case CTL_E_FILENOTFOUND: return kErrFileNotFound;
    case CTL_E_PATHFILEACCESSERROR: return kErrPathFileAccess;
    case CTL_E_INVALIDPICTURE: return kErrInvalidPicture;
    default: return kErrInvalidArgument;
  }
}

void Report(int* error, int value) {
  if (error) *error = value;
}

bool ValidId(int id) { return id >= 1 && id <= 32767; }

}  // namespace

std::string ErrorText(int error, int resourceId) {
  switch (error) {
    case 0: return "";
    case kErrFileNotFound: return "File not found";
    case kErrPathFileAccess: return "Path/File access error";
    case kErrResourceNotFound:
      return "Resource with identifier '" + std::to_string(resourceId) + "' not found";
    case kErrInvalidPicture: return "Invalid picture";
    case kErrInvalidArgument: return "Invalid procedure call or argument";
    default: return "Application-defined or object-defined error";
  }
}

std::shared_ptr<Picture> LoadPicture(const std::string& path, int* error) {
  Report(error, 0);
  if (path.empty()) return Picture::Empty();
  std::shared_ptr<Picture> pic;
  const HRESULT hr = LoadPictureFromFile(path.c_str(), &pic);
  Report(error, ErrorOf(hr));
  return hr == S_OK ? pic : nullptr;
}

int SavePicture(const Picture& picture, const std::string& path) {
  if (path.empty()) return kErrPathFileAccess;
  return ErrorOf(SavePictureToFile(picture, path.c_str()));
}

std::shared_ptr<Picture> LoadResPicture(int id, ResPictureKind kind, int* error) {
  Report(error, 0);
  if (!ValidId(id)) {
    Report(error, kErrInvalidArgument);
    return nullptr;
  }
  const HMODULE module = GetModuleHandleA(nullptr);
  const LPCSTR name = MAKEINTRESOURCEA(WORD(id));
  const LPCSTR type = kind == ResPictureKind::Bitmap ? RT_BITMAP
                      : kind == ResPictureKind::Icon ? RT_GROUP_ICON
                                                     : RT_GROUP_CURSOR;
  if (!FindResourceA(module, name, type)) {
    Report(error, kErrResourceNotFound);
    return nullptr;
  }
  const UINT imageType = kind == ResPictureKind::Bitmap ? IMAGE_BITMAP
                         : kind == ResPictureKind::Icon ? IMAGE_ICON
                                                        : IMAGE_CURSOR;
  const HANDLE h = LoadImageA(module, name, imageType, 0, 0, LR_DEFAULTCOLOR);
  if (!h) {
    Report(error, kErrInvalidPicture);
    return nullptr;
  }
  PICTDESC d{};
  d.cbSizeofstruct = sizeof d;
  if (kind == ResPictureKind::Bitmap) {
    d.picType = PICTYPE_BITMAP;
    d.bmp.hbitmap = h;
  } else {
    d.picType = PICTYPE_ICON;
    d.icon.hicon = h;
  }
  std::shared_ptr<Picture> pic;
  if (OleCreatePictureIndirect(&d, IID_IPictureDisp, TRUE, &pic) != S_OK) {
    if (kind == ResPictureKind::Bitmap)
      DeleteObject(h);
    else
      DestroyIcon(h);
    Report(error, kErrInvalidPicture);
    return nullptr;
  }
  return pic;
}

std::vector<uint8_t> LoadResData(int id, const std::string& typeName, int* error) {
  Report(error, 0);
  if (!ValidId(id) || typeName.empty()) {
    Report(error, kErrInvalidArgument);
    return {};
  }
  const HMODULE module = GetModuleHandleA(nullptr);
  const HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(WORD(id)), typeName.c_str());
  const auto* p = r ? static_cast<const uint8_t*>(LockResource(LoadResource(module, r))) : nullptr;
  if (!p) {
    Report(error, kErrResourceNotFound);
    return {};
  }
  return std::vector<uint8_t>(p, p + SizeofResource(module, r));
}

}  // namespace forms

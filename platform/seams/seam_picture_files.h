// Seam, stand-in side: picture files, over the stand-in's picture-file
// service (platform/ole/picture_files.h): a picture loaded from a file or
// its bytes, and a picture saved as a file's bytes, with PictureRef as the
// picture. A picture goes to a file as those bytes through the file seam
// (seam_files.h), which never leaves a file half-written.
//
// Rule: S_OK with the result set, or a failure code with nothing made (an
// empty picture, no bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ole/picture_files.h"
#include "seam_picture.h"

namespace seam {

// BMP, ICO or CUR bytes as a picture that owns its handle.
inline HRESULT LoadPictureFromBytes(const void* data, size_t size, PictureRef& out) {
  std::shared_ptr<Picture> picture;
  const HRESULT hr = ::LoadPictureFromBytes(data, size, &picture);
  out = hr == S_OK ? PictureRef(std::move(picture)) : PictureRef();
  return hr;
}

// The same for a file's bytes.
inline HRESULT LoadPictureFromFile(const std::string& path, PictureRef& out) {
  std::shared_ptr<Picture> picture;
  const HRESULT hr = ::LoadPictureFromFile(path.c_str(), &picture);
  out = hr == S_OK ? PictureRef(std::move(picture)) : PictureRef();
  return hr;
}

// The file's bytes for a bitmap or icon picture, in its own kind's format;
// CTL_E_INVALIDPICTURE for an empty picture.
inline HRESULT SavePictureToBytes(const PictureRef& picture, std::vector<uint8_t>& out) {
  out.clear();
  if (!picture) return CTL_E_INVALIDPICTURE;
  return ::SavePictureToBytes(*picture.Object(), &out);
}

}  // namespace seam

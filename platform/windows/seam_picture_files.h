// Seam, real platform side: picture files, over the platform's OLE picture
// services: a picture loaded from a file or its bytes (OleLoadPicture over
// a stream on global memory), and a picture saved as a file's bytes
// (IPicture::SaveAsFile into such a stream); the same names as on the
// stand-in. A picture goes to a file as those bytes through the file seam
// (seam_files.h), which never leaves a file half-written.
//
// Rule: S_OK with the result set, or a failure code with nothing made (an
// empty picture, no bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "seam_picture.h"

namespace seam {

// A BMP, ICO or metafile's bytes as a picture that owns its handle;
// CTL_E_INVALIDPICTURE for no bytes, else the platform's result.
HRESULT LoadPictureFromBytes(const void* data, size_t size, PictureRef& out);
// The same for a file's bytes; CTL_E_FILENOTFOUND when there is no such
// file, CTL_E_PATHFILEACCESSERROR when it cannot be read.
HRESULT LoadPictureFromFile(const std::string& path, PictureRef& out);

// The bytes the picture saves itself as (a bitmap as BMP, an icon as ICO,
// a metafile as WMF); CTL_E_INVALIDPICTURE for an empty picture or one that
// saves nothing.
HRESULT SavePictureToBytes(const PictureRef& picture, std::vector<uint8_t>& out);

}  // namespace seam

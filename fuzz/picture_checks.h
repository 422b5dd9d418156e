// Checks shared by the picture-file fuzzers: a loaded picture saves and
// loads back with the same kind and size, and nothing outlives the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/ole/picture_files.h"

namespace pvfuzz {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "picture fuzz: %s\n", what);
  std::abort();
}

// Loads the bytes; a picture must save, load back alike, and every object
// must be gone afterwards.
inline void LoadSaveReload(const uint8_t* data, size_t size) {
  const int gdiBefore = pv::LiveGdiObjects();
  {
    std::shared_ptr<Picture> pic;
    const HRESULT hr = LoadPictureFromBytes(data, size, &pic);
    if (hr != S_OK) {
      if (pic) Fail("a failure handed back a picture");
    } else {
      if (!pic || (pic->Type() != PICTYPE_BITMAP && pic->Type() != PICTYPE_ICON))
        Fail("success without a bitmap or icon");
      std::vector<uint8_t> saved;
      if (SavePictureToBytes(*pic, &saved) != S_OK) Fail("a loaded picture does not save");
      std::shared_ptr<Picture> again;
      if (LoadPictureFromBytes(saved.data(), saved.size(), &again) != S_OK)
        Fail("a saved picture does not load");
      if (again->Type() != pic->Type() || again->Width() != pic->Width() ||
          again->Height() != pic->Height())
        Fail("a saved picture loads back different");
    }
  }
  if (pv::LiveGdiObjects() != gdiBefore || pv::LivePictures() != 0) Fail("objects leaked");
}

}  // namespace pvfuzz

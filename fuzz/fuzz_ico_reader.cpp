// Fuzzes the ICO and CUR reader: the input is an icon file whose first four
// bytes are forced to an icon or cursor directory (the third byte's low
// bit chooses), loaded through the picture-file service. Checked besides
// crashes and sanitizer reports: a picture saves and loads back alike, and
// no object outlives the input.
#include <cstdint>
#include <vector>

#include "fuzz/picture_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  if (file.size() >= 4) {
    file[0] = 0;
    file[1] = 0;
    file[2] = uint8_t(file[2] & 1 ? 2 : 1);
    file[3] = 0;
  }
  pvfuzz::LoadSaveReload(file.data(), file.size());
  return 0;
}

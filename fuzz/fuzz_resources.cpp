// Fuzzes the resource lookups: the input is a resource table and a list of
// queries. Layout: one byte of entry count (low 3 bits, + 1); per entry a
// kind byte (0 bitmap, 1 icon image, 2 icon group, 3 cursor image, 4 cursor
// group, 5 custom "WAVE", 6 named "LOGO" custom), a name byte (the number;
// 0 is kept, so a table may hold a name no lookup finds) and a 16-bit
// length, then that many bytes of data; then queries of five bytes (what
// (low 2 bits: bitmap, icon, cursor, data), name, cx, cy, flags). The
// table replaces the program's for the run.
//
// Checked besides crashes and sanitizer reports: a found resource's bytes
// are the entry's own, and every image made is destroyed without a leak.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/resource_table.h"
#include "platform/win32.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_resources: %s\n", what);
  std::abort();
}

struct Reader {
  const uint8_t* p;
  size_t left;
  bool Take(size_t n, const uint8_t** out) {
    if (left < n) return false;
    *out = p;
    p += n;
    left -= n;
    return true;
  }
};

constexpr uint16_t kTypes[] = {2, 3, 14, 1, 12, 0, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  const uint8_t* b;
  if (!in.Take(1, &b)) return 0;
  const int count = (b[0] & 7) + 1;
  // The entries point into a copy that lives for this input only.
  std::vector<std::vector<uint8_t>> blobs;
  std::vector<pv::ResourceEntry> entries;
  for (int i = 0; i < count; ++i) {
    const uint8_t* h;
    if (!in.Take(4, &h)) break;
    const int kind = h[0] % 7;
    const size_t len = size_t(h[2] | h[3] << 8);
    const uint8_t* body;
    if (!in.Take(std::min(len, in.left), &body)) break;
    blobs.emplace_back(body, body + std::min(len, size_t(in.p - body)));
    pv::ResourceEntry e{kTypes[kind],
                        kind == 5   ? "WAVE"
                        : kind == 6 ? "CUSTOM"
                                    : nullptr,
                        kind == 6 ? uint16_t(0) : uint16_t(h[1]),
                        kind == 6 ? "LOGO" : nullptr,
                        nullptr,
                        uint32_t(blobs.back().size())};
    entries.push_back(e);
  }
  for (size_t i = 0; i < entries.size(); ++i) entries[i].data = blobs[i].data();
  pv::ResetResources();
  pv::RegisterResources(entries.data(), entries.size());

  const int gdiBefore = pv::LiveGdiObjects();
  const HMODULE m = GetModuleHandleA(nullptr);
  const uint8_t* q;
  while (in.Take(5, &q)) {
    const LPCSTR name = MAKEINTRESOURCEA(q[1]);
    const int cx = q[2] % 80, cy = q[3] % 80;
    const UINT flags = q[4] & (LR_MONOCHROME | LR_DEFAULTSIZE);
    switch (q[0] & 3) {
      case 0:
        if (HANDLE h = LoadImageA(m, name, IMAGE_BITMAP, cx, cy, flags)) DeleteObject(h);
        break;
      case 1:
        if (HANDLE h = LoadImageA(m, name, IMAGE_ICON, cx, cy, flags)) DestroyIcon(h);
        break;
      case 2:
        if (HANDLE h = LoadImageA(m, name, IMAGE_CURSOR, cx, cy, flags)) DestroyCursor(h);
        break;
      default: {
        const LPCSTR type = q[4] & 1 ? "wave" : q[4] & 2 ? "#10" : MAKEINTRESOURCEA(q[4] >> 2);
        const HRSRC r = FindResourceA(m, q[1] == 0 ? "logo" : name, q[1] == 0 ? "custom" : type);
        if (!r) break;
        const auto* p = static_cast<const uint8_t*>(LockResource(LoadResource(m, r)));
        const DWORD n = SizeofResource(m, r);
        bool known = false;
        for (const auto& blob : blobs)
          if (blob.data() == p && blob.size() == n) known = true;
        if (!known && n != 0) Fail("a resource's bytes are not its entry's");
        break;
      }
    }
  }
  if (pv::LiveGdiObjects() != gdiBefore) Fail("images leaked");
  pv::ResetResources();
  return 0;
}

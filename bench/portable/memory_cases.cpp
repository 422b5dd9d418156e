// The reference a whole-screen copy is held against on either platform:
// memcpy of 1024x768x4 bytes, the memory's own limit in this process.
#include <cstring>
#include <vector>

#include "bench/portable/runner.h"

namespace {

constexpr size_t kScreenBytes = size_t(1024) * 768 * 4;

void BM_memcpy_screen(pvbench::State& state) {
  std::vector<unsigned char> a(kScreenBytes, 1), b(kScreenBytes, 2);
  for (auto _ : state) {
    std::memcpy(a.data(), b.data(), kScreenBytes);
    pvbench::ClobberMemory();
  }
}
PVBENCH_CASE(BM_memcpy_screen);

}  // namespace

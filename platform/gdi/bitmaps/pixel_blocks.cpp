// Per-thread free lists of pixel blocks by power-of-two size class.
#include "platform/gdi/bitmaps/pixel_blocks.h"

#include "platform/gdi/surface/held_fill.h"

#include <bit>
#include <cstdlib>

namespace pv {
namespace {

constexpr size_t kSmallestBlock = 64;
constexpr int kClasses = std::countr_zero(kLargestKeptBlock / kSmallestBlock) + 1;

// Class of a kept size: blocks of kSmallestBlock << class bytes.
int ClassOf(size_t bytes) {
  if (bytes <= kSmallestBlock) return 0;
  return int(std::bit_width(bytes - 1)) - std::countr_zero(kSmallestBlock);
}
size_t ClassBytes(int c) { return kSmallestBlock << c; }

// Trivially constructed and destroyed, so reaching it costs no first-use
// check; the blocks it holds are freed by a cleaner armed on first use.
struct Pool {
  void* blocks[kClasses][kKeptPerClass];
  int count[kClasses];
  bool armed;  // the cleaner exists
  bool gone;   // the thread is ending: blocks are no longer kept
};
constinit thread_local Pool tPool{};

struct PoolCleaner {
  ~PoolCleaner() {
    for (int c = 0; c < kClasses; ++c)
      for (int i = 0; i < tPool.count[c]; ++i) std::free(tPool.blocks[c][i]);
    for (int& n : tPool.count) n = 0;
    // Surfaces freed later in the thread's (or the program's) end, such as
    // those of static tables, free their blocks directly.
    tPool.gone = true;
  }
};

void ArmCleaner() {
  static thread_local PoolCleaner cleaner;
  (void)cleaner;
  tPool.armed = true;
}

}  // namespace

void* AcquirePixelBlock(size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes > kLargestKeptBlock) return std::aligned_alloc(64, (bytes + 63) & ~size_t(63));
  const int c = ClassOf(bytes);
  Pool& p = tPool;
  // Armed here already, so that the cleaner exists before the thread's
  // end begins (blocks are given back to the thread that takes them, in
  // the program's ordinary use).
  if (!p.armed && !p.gone) ArmCleaner();
  if (p.count[c] > 0) return p.blocks[c][--p.count[c]];
  return std::aligned_alloc(64, ClassBytes(c));
}

void ReleasePixelBlock(void* block, size_t bytes) noexcept {
  if (!block) return;
  ForgetHeldBackFillIn(block, bytes);
  Pool& p = tPool;
  if (bytes <= kLargestKeptBlock && !p.gone) {
    if (!p.armed) ArmCleaner();
    const int c = ClassOf(bytes == 0 ? 1 : bytes);
    if (p.count[c] < kKeptPerClass) {
      p.blocks[c][p.count[c]++] = block;
      return;
    }
  }
  std::free(block);
}

int KeptPixelBlocks() {
  int n = 0;
  for (int c : tPool.count) n += c;
  return n;
}

}  // namespace pv

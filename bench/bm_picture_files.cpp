// Speed of reading a BMP file into a picture: the picture-file service's
// reader against SDL2's own BMP reader, on the same 256x256 24-bit file
// held in memory. Both make a fresh image of the file and free it on every
// iteration.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/ole/picture_files.h"
#include "tests/support/picture_file_builder.h"

namespace {

const pvtest::Bytes& File24() {
  static const pvtest::Bytes file = [] {
    pvtest::DibSpec s;
    s.width = 256;
    s.height = 256;
    s.bitCount = 24;
    s.pixel = [](int x, int y) { return uint32_t(x * 0x010203 + y * 0x030100) & 0xFFFFFF; };
    return pvtest::BmpFile(s);
  }();
  return file;
}

void BM_LoadBMP_24bpp_256x256(benchmark::State& state) {
  const pvtest::Bytes& file = File24();
  for (auto _ : state) {
    std::shared_ptr<Picture> pic;
    if (LoadPictureFromBytes(file.data(), file.size(), &pic) != S_OK) state.SkipWithError("load");
    benchmark::DoNotOptimize(pic.get());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_LoadBMP_24bpp_256x256);

void BM_SDL_LoadBMP_24bpp_256x256(benchmark::State& state) {
  const pvtest::Bytes& file = File24();
  for (auto _ : state) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
    SDL_Surface* s = SDL_LoadBMP_RW(rw, 1);
    if (!s) state.SkipWithError("SDL_LoadBMP_RW");
    benchmark::DoNotOptimize(s);
    SDL_FreeSurface(s);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_SDL_LoadBMP_24bpp_256x256);

}  // namespace

BENCHMARK_MAIN();

# The portable benchmark cases (bench/portable), one program for each
# platform: portable_bench on the stand-in, portable_bench.exe for the
# real one (run under Wine by scripts/bench). The cases use the platform's
# API only; the runner is our own, as the cross build has no benchmark
# library.
if(NOT PICTAVO_BENCH)
  return()
endif()
file(GLOB portable_bench_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/portable/*.cpp)
add_executable(portable_bench ${portable_bench_srcs})
target_link_libraries(portable_bench PRIVATE pictavo_engine)
if(PICTAVO_REAL_PLATFORM)
  # A whole static program: Wine finds no C++ runtime DLLs to load.
  target_link_options(portable_bench PRIVATE -static)
endif()
# A quick run of every case (one repetition, a few milliseconds each), to
# show that they build and run; scripts/test-wine does the same under Wine.
if(PICTAVO_TESTS AND NOT PICTAVO_REAL_PLATFORM)
  add_test(NAME portable_bench_smoke COMMAND portable_bench --smoke)
endif()

# The build for the real platform (configured with
# cmake/toolchain-mingw32.cmake): the portable layers, the toolkit and the
# engine, as static libraries against the platform's own headers through
# the seams in platform/windows. The stand-in (platform/gdi, user, ole,
# display), the tests, the benchmarks and the demo are not part of it yet.

set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Werror)

function(pictavo_portable_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${L_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${PICTAVO_SEAM_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
endfunction()

# What a program linking the layers needs from the platform: windows and
# menus, graphics, and OLE pictures (with their interface identifiers).
pictavo_portable_layer(pictavo_toolkit DIRS toolkit DEPS user32 gdi32 oleaut32 ole32 uuid)
pictavo_portable_layer(pictavo_engine DIRS engine DEPS pictavo_toolkit)

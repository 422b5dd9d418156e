# The demo's colour picker (demo/Form2*.cpp) as the library
# pictavo_demo_forms, which the demo's windows (pictavo_demo) link, and the wiring of its
# test: the generated colour chart it loads. The one rule: the dialog's
# sources are compiled once, into the library.

file(GLOB demo_form2_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/Form2*.cpp)
add_library(pictavo_demo_forms STATIC ${demo_form2_srcs})
target_link_libraries(pictavo_demo_forms PUBLIC pictavo_forms)
if(TARGET demo_form2_test)
  target_link_libraries(demo_form2_test PRIVATE pictavo_demo_forms)
  add_dependencies(demo_form2_test demo_pictures)
  target_compile_definitions(demo_form2_test PRIVATE PICTAVO_DEMO_COLOUR_CHART="${DEMO_COLOUR_CHART}")
endif()

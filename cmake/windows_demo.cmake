# The demo for the real platform: the demo's portable windows (frmPictavo,
# Form1, Form2 and demo_windows) as pictavo_demo, its own entry point
# (demo/main_windows.cpp) and its resources, compiled by the toolchain's
# windres from the same script and generated pictures as the stand-in's
# (cmake/demo_pictures.cmake), into pictavo-demo.exe. The one rule: the
# stand-in's entry point and tour (demo/main.cpp, demo/tour.cpp) stay out.

file(GLOB win_demo_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/*.cpp)
list(FILTER win_demo_srcs EXCLUDE REGEX "/demo/(main|main_windows|tour)\\.cpp$")
add_library(pictavo_demo STATIC ${win_demo_srcs})
target_link_libraries(pictavo_demo PUBLIC pictavo_engine pictavo_forms)

include(${CMAKE_SOURCE_DIR}/cmake/demo_pictures.cmake)

# windres reads the script through the C preprocessor and finds the
# pictures by their plain names in the folder it was written to.
set(demo_res_obj ${CMAKE_BINARY_DIR}/generated/pictavo_rc.o)
add_custom_command(
  OUTPUT ${demo_res_obj}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_RC_COMPILER} --include-dir ${DEMO_PICTURE_DIR} -i ${DEMO_RESOURCE_SCRIPT}
          -O coff -o ${demo_res_obj}
  DEPENDS ${DEMO_RESOURCE_SCRIPT} ${DEMO_PICTURE_FILES}
  COMMENT "Compiling the demo's resources with windres"
  VERBATIM)
set_source_files_properties(${demo_res_obj} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)

add_executable(pictavo-demo WIN32 ${CMAKE_SOURCE_DIR}/demo/main_windows.cpp ${demo_res_obj})
target_link_libraries(pictavo-demo PRIVATE pictavo_demo)
# A whole static program: Wine finds no C++ runtime DLLs to load.
target_link_options(pictavo-demo PRIVATE -static)
add_dependencies(pictavo-demo demo_pictures)

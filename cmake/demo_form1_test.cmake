# Form1, the demo's second window, is one of the demo's sources (the
# library pictavo_demo); its test compiles Form1's sources in.
if(TARGET demo_form1_test)
  file(GLOB demo_form1_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/Form1*.cpp)
  target_sources(demo_form1_test PRIVATE ${demo_form1_srcs})
endif()

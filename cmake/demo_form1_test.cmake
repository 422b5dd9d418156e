# Form1, the demo's second window, and its test. The demo has no library of
# its own yet: demo/*.cpp are the program's sources, Form1's among them, so
# the program links the form toolkit Form1 is built on, and the test compiles
# Form1's sources in.
target_link_libraries(pictavo-demo PRIVATE pictavo_forms)
if(TARGET demo_form1_test)
  file(GLOB demo_form1_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/Form1*.cpp)
  target_sources(demo_form1_test PRIVATE ${demo_form1_srcs})
endif()

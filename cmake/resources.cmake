# pictavo_add_resources(TARGET SCRIPT): compiles the resource script SCRIPT
# (relative to the calling directory) into a generated C++ source of
# TARGET, which registers the resources it names with the platform
# stand-in when the program starts. The same script can be given to a
# resource compiler for the real platform.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(pictavo_add_resources target script)
  get_filename_component(script_path ${script} ABSOLUTE)
  get_filename_component(script_name ${script} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/resources/${target}_${script_name}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/resources
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/rc_compile.py ${script_path} ${out} ${out}.d
    DEPENDS ${script_path} ${CMAKE_SOURCE_DIR}/cmake/rc_compile.py
    DEPFILE ${out}.d
    COMMENT "Compiling resources ${script}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # The generated table names the platform's resource table.
  target_link_libraries(${target} PRIVATE pictavo_platform)
endfunction()

# Thrift: .thrift files are compiled at build time; the generated code is never committed.
#
# quendle_thrift_library(<name> IDL <file.thrift> GENERATES <file.cpp> ...)
# GENERATES lists the .cpp files the compiler writes for the IDL (<stem>_types.cpp and one
# <Service>.cpp per service). Headers are included by their bare generated names.

find_program(QUENDLE_THRIFT_COMPILER thrift REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(THRIFT REQUIRED IMPORTED_TARGET thrift)

function(quendle_thrift_library name)
  cmake_parse_arguments(ARG "" "IDL" "GENERATES" ${ARGN})
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/${name}-gen)
  list(TRANSFORM ARG_GENERATES PREPEND ${outdir}/ OUTPUT_VARIABLE outputs)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
    COMMAND ${QUENDLE_THRIFT_COMPILER} --gen cpp:no_skeleton,moveable_types -out ${outdir}
            ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_IDL}
    DEPENDS ${ARG_IDL}
    COMMENT "Compiling ${ARG_IDL}")
  add_library(${name} STATIC ${outputs})
  # Generated code is not ours to warn about.
  target_include_directories(${name} SYSTEM PUBLIC ${outdir})
  target_link_libraries(${name} PUBLIC PkgConfig::THRIFT)
endfunction()

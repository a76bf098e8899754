# Thrift: .thrift files are compiled at build time; the generated code is never committed.
#
# quendle_thrift_library(<name> IDL <file.thrift> GENERATES <file.cpp> ... [INCLUDES <file.thrift> ...])
# GENERATES lists the .cpp files the compiler writes for the IDL: <stem>_types.cpp, one
# <Service>.cpp per service, and <stem>_constants.cpp when the IDL declares constants.
# INCLUDES lists other .thrift files the IDL includes, so edits to them rebuild it.
# Headers are included by their bare generated names ("Service.h", "stem_types.h").

find_program(QUENDLE_THRIFT_COMPILER thrift REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(THRIFT REQUIRED IMPORTED_TARGET thrift)

function(quendle_thrift_library name)
  cmake_parse_arguments(ARG "" "IDL" "GENERATES;INCLUDES" ${ARGN})
  if(NOT ARG_IDL OR NOT ARG_GENERATES)
    message(FATAL_ERROR "quendle_thrift_library(${name}): IDL and GENERATES are required")
  endif()
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/${name}-gen)
  list(TRANSFORM ARG_GENERATES PREPEND ${outdir}/ OUTPUT_VARIABLE sources)
  # The headers are outputs too, so a target that includes them waits for the compiler.
  set(headers ${sources})
  list(TRANSFORM headers REPLACE "\\.cpp$" ".h")
  list(TRANSFORM ARG_INCLUDES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE includes)
  add_custom_command(
    OUTPUT ${sources} ${headers}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
    COMMAND ${QUENDLE_THRIFT_COMPILER} --gen cpp:no_skeleton,moveable_types
            -I ${CMAKE_CURRENT_SOURCE_DIR} -out ${outdir} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_IDL}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_IDL} ${includes} ${QUENDLE_THRIFT_COMPILER}
    COMMENT "Compiling ${ARG_IDL}"
    VERBATIM)
  add_library(${name} STATIC ${sources} ${headers})
  # Generated code is not ours to warn about.
  target_include_directories(${name} SYSTEM PUBLIC ${outdir})
  target_link_libraries(${name} PUBLIC PkgConfig::THRIFT)
endfunction()

# Build helpers shared by every folder: one static library per folder, its tests beside it.

option(QUENDLE_WERROR "Treat warnings as errors" OFF)
set(QUENDLE_SANITIZE "" CACHE STRING "Comma-separated sanitizers (address,undefined or thread)")
# The libFuzzer targets of tests/fuzz; the fuzz preset turns it on with clang and compiles every
# library with fuzzer-no-link so that the coverage reaches into the code under test.
option(QUENDLE_FUZZ "Build the fuzz targets (clang with -fsanitize=fuzzer-no-link)" OFF)

find_program(QUENDLE_CCACHE ccache)
if(QUENDLE_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QUENDLE_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${QUENDLE_CCACHE})
endif()

set(QUENDLE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wnull-dereference)
if(QUENDLE_WERROR)
  list(APPEND QUENDLE_WARNINGS -Werror)
endif()

if(QUENDLE_SANITIZE)
  add_compile_options(-fsanitize=${QUENDLE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUENDLE_SANITIZE})
endif()
if(QUENDLE_FUZZ)
  # clang 14 cannot emit the function-type check's prologue for coroutines under coverage
  # instrumentation ("Cannot represent a difference across sections"); GCC has no such check.
  # libthrift's protocol headers load each wire byte into their type enums before checking it,
  # which the enum check stops at the first fuzz input; our enums are scoped with fixed types.
  add_compile_options(-fno-sanitize=function,enum)
endif()

# quendle_library(<name> [TESTING] SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Includes are rooted at the repository root: #include "engine/log/Log.h". A TESTING library is
# test support, which only tests and tools may link. A library without SOURCES is header-only.
# Which library may include which is checked by the layers.check test (cmake/Layers.cmake).
function(quendle_library name)
  cmake_parse_arguments(ARG "TESTING" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${name} PRIVATE ${QUENDLE_WARNINGS})
  endif()
  set_target_properties(${name} PROPERTIES QUENDLE_TESTING ${ARG_TESTING})
endfunction()

# quendle_test(<name> SOURCES ... [DEPS ...] [LABELS unit|integration ...] [TIMEOUT seconds]
#              [LAYER library])
# One GoogleTest binary per library; every discovered test gets its labels and a timeout. A test
# links only the library beside it, what that uses and test support; one that boots more than
# that (the whole game) names the library it runs on top of as its LAYER. A test that names no
# data folder gets one in the build tree, never the player's own.
function(quendle_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;LAYER" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES QUENDLE_TEST ON QUENDLE_LAYER "${ARG_LAYER}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${QUENDLE_WARNINGS})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
               ENVIRONMENT "XDG_DATA_HOME=${PROJECT_BINARY_DIR}/test-data-home")
endfunction()

# quendle_benchmark(<name> SOURCES ... [DEPS ...])
# Google Benchmark executables; not run by CTest. Measure with the release preset.
find_package(benchmark QUIET)
function(quendle_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_compile_options(${name} PRIVATE ${QUENDLE_WARNINGS})
endfunction()

# quendle_fuzz_target(<name> SOURCES ... [DEPS ...])
# A libFuzzer executable fuzz_<name>; built only when QUENDLE_FUZZ is on. Each target joins
# quendle_fuzz (made by tests/fuzz before its targets), and scripts/fuzz.sh finds it by its line.
function(quendle_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  target_compile_options(fuzz_${name} PRIVATE ${QUENDLE_WARNINGS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(quendle_fuzz fuzz_${name})
endfunction()

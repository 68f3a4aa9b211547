# The kinds of target that the project is made of. Sources are found by folder, so a new file needs no edit here.

set(FIZZWICK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# Programs look for assets/ and generated/ beside their bin/ folder.
set(FIZZWICK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${FIZZWICK_GENERATED_DIR})
file(RELATIVE_PATH assets_from_build ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

function(fizzwick_find_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# fizzwick_layer(NAME [FUZZED] [FOLDERS ...] [PUBLIC ...] [PRIVATE ...] [PRECOMPILE ...])
# The static library fizzwick_NAME, from the current folder or from FOLDERS. A file named *_main.cpp is left for a
# program. FUZZED layers read bytes from outside, and are instrumented for the fuzzers in the sanitize build.
function(fizzwick_layer name)
    cmake_parse_arguments(arg FUZZED "" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    fizzwick_find_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")

    set(target fizzwick_${name})
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} PRIVATE ${FIZZWICK_COMMON_HEADERS} ${arg_PRECOMPILE})
    if(arg_FUZZED AND FIZZWICK_SANITIZE AND FIZZWICK_CLANG)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# fizzwick_program(NAME SOURCES ... LINK ...)
function(fizzwick_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
endfunction()

# fizzwick_tests(NAME [FOLDERS ...] LINK ... [NEEDS programs...])
# The GoogleTest program NAME_tests, from tests/NAME or from FOLDERS, labelled NAME for `ctest -L`.
function(fizzwick_tests name)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINK;NEEDS" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${name})
    endif()
    fizzwick_find_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${arg_LINK} fizzwick_test_support GTest::gmock_main)
    target_precompile_headers(${name}_tests PRIVATE ${FIZZWICK_COMMON_HEADERS} <gmock/gmock.h>)
    if(arg_NEEDS)
        add_dependencies(${name}_tests ${arg_NEEDS})
    endif()
    set(how DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${name} TIMEOUT 600)
    gtest_discover_tests(${name}_tests TEST_FILTER "-TwoProcesses.*" ${how})
    # Whole games on real time, each with a game of its own in another process. They spend most of their time waiting
    # on the clock, so they run beside the other tests, with room kept for the second game.
    gtest_discover_tests(${name}_tests TEST_FILTER "TwoProcesses.*" ${how} PROCESSORS 2)
endfunction()

# fizzwick_fuzzer(NAME LINK ... [ARGUMENTS ...])
# tests/fuzz/NAME_fuzzer.cpp as the program fuzz-NAME, with a short run among the tests. Sanitize build only.
function(fizzwick_fuzzer name)
    cmake_parse_arguments(arg "" "" "LINK;ARGUMENTS" ${ARGN})
    if(NOT (FIZZWICK_SANITIZE AND FIZZWICK_CLANG))
        return()
    endif()
    add_executable(fuzz-${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/${name}_fuzzer.cpp)
    target_link_libraries(fuzz-${name} PRIVATE ${arg_LINK} fizzwick_test_support)
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME fuzz.${name} COMMAND fuzz-${name} -max_total_time=15 -seed=1 ${arg_ARGUMENTS})
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

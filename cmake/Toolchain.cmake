# Compiler, linker and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 19)
    set(FIZZWICK_CLANG ON)
elseif(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 13))
    # GCC 12 destroys the temporaries of a co_await expression twice.
    message(FATAL_ERROR
        "Fizzwick Arena needs Clang 19 or GCC 13, or later; found "
        "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. "
        "Run ./play.sh to install one, or set CXX and delete ${CMAKE_BINARY_DIR}.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Programs export their symbols, so that a stack trace can name its functions.
set(CMAKE_ENABLE_EXPORTS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
if(FIZZWICK_WERROR)
    add_compile_options(-Werror)
endif()

if(FIZZWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld FIZZWICK_HAS_LLD)
if(FIZZWICK_CLANG AND FIZZWICK_HAS_LLD)
    add_link_options(-fuse-ld=lld)
endif()

find_program(FIZZWICK_CCACHE ccache)
if(FIZZWICK_CCACHE)
    # Without these two, nothing that uses a precompiled header is ever found in the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${FIZZWICK_CCACHE})
    if(FIZZWICK_CLANG)
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

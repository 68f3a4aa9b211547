# Runs before project(). Debian 12's default compiler is too old, so look for a good one unless the user named theirs.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(FIZZWICK_COMPILER NAMES clang++-19 clang++-20 clang++-21 g++-15 g++-14 g++-13)
    if(FIZZWICK_COMPILER)
        set(CMAKE_CXX_COMPILER ${FIZZWICK_COMPILER})
    endif()
endif()

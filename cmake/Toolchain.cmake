# Compiler settings shared by every target, and the one way to declare a target.

option(KORVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(KORVANE_FUZZ "Guide libFuzzer through all code, and build the harnesses of fuzz/; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Designated initialisers leave fields at their defaults on purpose, and GCC 12 sees overlaps in every
# std::string concatenation (its bug 105329). Fused multiply-adds would make races differ between machines.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> -ffp-contract=off)

if(KORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    # UBSan's checks on every pointer nearly double the time to compile, and AddressSanitizer guards those accesses.
    add_compile_options(-fno-sanitize=null,alignment,vptr,pointer-overflow,object-size)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KORVANE_FUZZ)
    # Optimised a little, as a harness runs millions of inputs; assertions stay on. GCC 12's library calls a
    # function in std::stable_sort that it marks as deprecated, which clang reports where the sort is called.
    add_compile_options(-fsanitize=fuzzer-no-link -O1 -Wno-deprecated-declarations)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# korvane_target(NAME FOLDER [EXECUTABLE] [OPTIMISED] [LINKS target...] [PRECOMPILE header...])
# Builds every source file below FOLDER. OPTIMISED code is too slow to test unless the debug build optimises it too.
function(korvane_target name folder)
    cmake_parse_arguments(ARG "EXECUTABLE;OPTIMISED" "" "LINKS;PRECOMPILE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_EXECUTABLE)
        add_executable(${name} ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory> <optional>
                              <span> <stdexcept> <string> <variant> <vector> ${ARG_PRECOMPILE})
    if(ARG_OPTIMISED)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()

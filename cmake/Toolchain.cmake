if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Pevra needs clang 19 or later: g++ 12 miscompiles co_await. Configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# -fPIC and -pthread go everywhere, so that every target can share one precompiled header.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -pthread)
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(-fuse-ld=mold -Wl,--as-needed -Wl,--gc-sections)

if(PEVRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(PEVRA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        ${CCACHE_PROGRAM})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

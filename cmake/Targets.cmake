# How Pevra's targets are made. A target takes every source below its folder, so adding a file needs no edit here.

# A precompiled header, built once, that other targets reuse.
function(pevra_precompiled_header target)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Quick QCoro6::Coro ${ARG_LINKS})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARG_HEADERS})
endfunction()

pevra_precompiled_header(PevraPrecompiled)

function(pevra_target_sources target precompiled)
    target_sources(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Quick,INTERFACE_INCLUDE_DIRECTORIES>)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)

    # moc looks for new sources only when a CMake file of the folder changes, so their names are kept in one.
    file(CONFIGURE OUTPUT ${target}Sources.cmake CONTENT "# ${ARGN}")
    include(${CMAKE_CURRENT_BINARY_DIR}/${target}Sources.cmake)
endfunction()

# A static library of the sources below the current folder, all but a program's Main.cpp.
function(pevra_library target)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED PevraPrecompiled)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${target} STATIC)
    pevra_target_sources(${target} ${ARG_PRECOMPILED} ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# A program made of the current folder's Main.cpp and the given libraries.
function(pevra_program target)
    add_executable(${target})
    pevra_target_sources(${target} PevraPrecompiled Main.cpp)
    if(PEVRA_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.cpp)
    endif()
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# Makes a library the QML module `uri`, with the markup and the Assets folder below the current folder.
# Whoever loads the module links <target>plugin.
function(pevra_qml_module target uri)
    file(GLOB_RECURSE markup CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} Assets/*)
    # Compiling markup ahead of time shortens the product's start; for tests it only lengthens the build.
    if(PEVRA_BUILD_TESTS)
        set(ahead_of_time NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT ${ahead_of_time}
        QML_FILES ${markup})
    if(assets)
        qt_add_resources(${target} ${target}Assets PREFIX / BIG_RESOURCES FILES ${assets})
    endif()

    # The generated registration includes each header by its bare name.
    file(GLOB_RECURSE folders CONFIGURE_DEPENDS *.h)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    string(TOLOWER ${target} lower)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${lower}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()

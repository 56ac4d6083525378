# Warnings, sanitizers and the helper that every library of the project uses.

add_library(kmr_compile_options INTERFACE)
target_compile_options(kmr_compile_options INTERFACE -Wall -Wextra -Wpedantic
    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # -Wrestrict: GCC 12 reports impossible overlaps inside std::string's assignment of a literal when it
    # inlines at -O2/-O3 (a false positive of that release), which would fail optimised builds.
    target_compile_options(kmr_compile_options INTERFACE -Wshadow=local -Wno-restrict)
endif()
if(KMR_WERROR)
    target_compile_options(kmr_compile_options INTERFACE -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # At -O2/-O3 GCC 12 reports the std::string and std::function members of aggregates built with
        # designated initialisers as maybe uninitialised when they are destroyed; they stay warnings.
        target_compile_options(kmr_compile_options INTERFACE -Wno-error=maybe-uninitialized)
    endif()
endif()
if(KMR_SANITIZE)
    target_compile_options(kmr_compile_options INTERFACE -fsanitize=address,undefined
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(kmr_compile_options INTERFACE -fsanitize=address,undefined)
endif()
if(KMR_FUZZ)
    target_compile_options(kmr_compile_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-omit-frame-pointer)
    target_link_options(kmr_compile_options INTERFACE -fsanitize=address,undefined)
endif()

# kmr_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per folder; the folder's parent is on the include path so that headers are
# included as "folder/header.h".
function(kmr_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} kmr_compile_options PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

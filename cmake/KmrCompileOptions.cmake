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
# LLVM's linker where the machine has it: it links a sanitized test executable in about a third of the
# time of the default one, and the build links some ninety of them.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KMR_HAVE_LLD)
if(KMR_HAVE_LLD)
    target_link_options(kmr_compile_options INTERFACE -fuse-ld=lld)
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

# Precompiled headers: the Qt and standard headers that most sources include, parsed once per build
# instead of once per source. kmr_pch builds them for the libraries; kmr_test_pch, with GoogleTest's
# header as well, for the tests. Every other target reuses one of the two (kmr_use_pch), so its compile
# flags must be theirs: the warnings and sanitizers above and Qt's (-fPIC). Project headers stay out,
# and so do QtTest's (their macros differ per test folder).
option(KMR_PCH "Precompile the Qt and standard headers" ON)
set(KMR_PCH_HEADERS
    <algorithm> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string> <string_view>
    <utility> <vector>
    <QAbstractTableModel> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QLabel> <QLineEdit> <QList>
    <QObject> <QPlainTextEdit> <QPointer> <QPushButton> <QStatusBar> <QString> <QStringList> <QTimer>
    <QTreeView> <QWidget>)
if(KMR_PCH)
    set(pch_source ${CMAKE_BINARY_DIR}/kmr_pch.cpp)
    file(CONFIGURE OUTPUT ${pch_source}
        CONTENT "// The anchor of the shared precompiled headers (see KmrCompileOptions.cmake).\n")
    add_library(kmr_pch STATIC ${pch_source})
    set_target_properties(kmr_pch PROPERTIES AUTOMOC OFF)
    target_link_libraries(kmr_pch PRIVATE Qt6::Widgets kmr_compile_options)
    target_precompile_headers(kmr_pch PRIVATE ${KMR_PCH_HEADERS})
endif()

# Unity builds: a target's sources compile in batches, one compiler run per batch, so that the headers
# they share are read, and the inline code of those headers generated, once per batch instead of once
# per source (the sanitized build: 84 minutes of compiler and linker time -> 61). The sources of a
# batch share one translation unit, so names private to a source (an anonymous namespace, a static)
# must differ across the sources of its target: a repeated one fails the batch as a redefinition.
# The generated dictionary modules name their tables privately, alike in every file, and compile one
# by one (mib/CMakeLists.txt).
option(KMR_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(CMAKE_UNITY_BUILD ${KMR_UNITY_BUILD})
# Up to sixteen sources a batch, where CMake's default is eight: the larger folders hold more than
# eight, and each batch saved reads the shared headers and instantiates their templates once less (the
# sanitized build on two cores: 1,199 s of compiler time -> 1,145).
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
if(KMR_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC takes every source a batch includes for a header, and so warns of a test's fixture in an
    # anonymous namespace that its test classes derive from; that is sound in a source of its own.
    target_compile_options(kmr_compile_options INTERFACE -Wno-subobject-linkage)
endif()

# kmr_use_pch(<target> [TEST])
# The target compiles with the shared precompiled headers: the libraries' or, with TEST, the tests'.
function(kmr_use_pch target)
    if(NOT KMR_PCH)
        return()
    endif()
    if(ARGV1 STREQUAL "TEST")
        if(NOT TARGET kmr_test_pch)
            set(pch_source ${CMAKE_BINARY_DIR}/kmr_test_pch.cpp)
            file(CONFIGURE OUTPUT ${pch_source}
                CONTENT "// The anchor of the tests' precompiled headers (see KmrCompileOptions.cmake).\n")
            add_library(kmr_test_pch STATIC ${pch_source})
            set_target_properties(kmr_test_pch PROPERTIES AUTOMOC OFF)
            target_link_libraries(kmr_test_pch PRIVATE Qt6::Widgets GTest::gtest kmr_compile_options)
            target_precompile_headers(kmr_test_pch PRIVATE ${KMR_PCH_HEADERS} <gtest/gtest.h>)
        endif()
        target_precompile_headers(${target} REUSE_FROM kmr_test_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM kmr_pch)
    endif()
    # A target's own moc output is included by the sources it belongs to (see CMakeLists.txt); what is
    # left in its mocs_compilation.cpp parses little, and loading the headers costs more than they save.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# kmr_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [NO_PCH])
# One static library per folder; the folder's parent is on the include path so that headers are
# included as "folder/header.h". It compiles with the shared precompiled headers unless NO_PCH says
# it uses no Qt (and so compiles with other flags).
function(kmr_add_library name)
    cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} kmr_compile_options PRIVATE ${ARG_PRIVATE_LIBS})
    if(NOT ARG_NO_PCH)
        kmr_use_pch(${name})
    endif()
endfunction()

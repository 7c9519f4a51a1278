# Compiler settings shared by every target, the shared precompiled headers,
# and the helpers through which each folder declares its libraries and its
# test executable.

# moc runs only for targets whose files declare Q_OBJECT (see
# orvo_enable_moc_if_needed); scanning every target costs time for nothing.
set(CMAKE_AUTOMOC OFF)
# Qt wants position-independent code everywhere; the precompiled headers are
# then valid for libraries and executables alike.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT ORVO_NO_CCACHE)
  # The sloppiness lets ccache reuse objects built with precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
      ${CCACHE_PROGRAM})
endif()

add_library(orvo_options INTERFACE)
target_compile_options(orvo_options INTERFACE -Wall -Wextra)
target_compile_definitions(orvo_options INTERFACE
  QT_NO_KEYWORDS QT_RESTRICTED_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(SANITIZE)
  # In the global flags, which come first on every command line, so that a
  # target may narrow them.
  string(APPEND CMAKE_CXX_FLAGS
         " -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")
endif()

# Test code is compiled with -Og: its GoogleTest macros give the optimiser
# of the build type much to do (at -O1 a third of a test file's compile
# time, under the sanitizers more than half), while -O0 made the fixtures
# that drive whole logs through the windows twice as slow to run.
# Test code compares fields of packed records with GoogleTest's macros,
# which bind references to them; on this machine that is harmless, so the
# alignment check is left to the program's own code.
add_library(orvo_test_options INTERFACE)
target_link_libraries(orvo_test_options INTERFACE orvo_options)
target_compile_options(orvo_test_options INTERFACE -Og)
if(SANITIZE)
  target_compile_options(orvo_test_options INTERFACE -fno-sanitize=alignment)
endif()

# Unity batches: this many source files of a target are compiled as one unit,
# which saves parsing the same headers again for every file.
set(ORVO_UNITY_BATCH 12 CACHE STRING "Source files per unity batch (0: no unity build)")

# Shared precompiled headers, one per kind of target: only the headers that
# most files of that kind include (directly or through the tree's own
# headers). Each is built once, in a small object library, and reused by
# every target of its kind.
set(ORVO_PCH_CORE <QString> <QStringList> <QByteArray> <QList>
    <QDateTime> <QHash> <QMap> <QObject> <QVariant>
    <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional> <vector>)
set(ORVO_PCH_WIDGETS ${ORVO_PCH_CORE} <QWidget> <QPainter>)

set(ORVO_PCH_ANCHOR ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)

function(orvo_pch_target name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ORVO_PCH_ANCHOR})
  target_link_libraries(${name} PRIVATE orvo_options ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

orvo_pch_target(orvo_pch_core HEADERS ${ORVO_PCH_CORE} LIBS Qt6::Core)
orvo_pch_target(orvo_pch_widgets HEADERS ${ORVO_PCH_WIDGETS}
                LIBS Qt6::Core Qt6::Gui Qt6::Widgets)

# Runs moc for target when one of its files declares Q_OBJECT or Q_GADGET.
function(orvo_enable_moc_if_needed target)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(needs_moc OFF)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
    get_filename_component(stem ${path} NAME_WLE)
    get_filename_component(folder ${path} DIRECTORY)
    foreach(candidate ${path} ${folder}/${stem}.h)
      if(EXISTS ${candidate})
        file(STRINGS ${candidate} hits REGEX "Q_OBJECT|Q_GADGET")
        if(hits)
          set(needs_moc ON)
          if(candidate MATCHES "\\.h$")
            target_sources(${target} PRIVATE ${candidate})
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  if(needs_moc)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# The shared settings of every target of ours: options, precompiled header,
# unity batches and moc where needed.
function(orvo_target_defaults target kind)
  if(kind STREQUAL "widgets")
    target_precompile_headers(${target} REUSE_FROM orvo_pch_widgets)
  elseif(kind STREQUAL "core")
    target_precompile_headers(${target} REUSE_FROM orvo_pch_core)
  endif()
  orvo_unity_batches(${target})
  orvo_enable_moc_if_needed(${target})
endfunction()

# Unity batches of about ORVO_UNITY_BATCH files each, spread evenly over the
# target's files: a remainder batch of a file or two would parse all the
# headers again for almost nothing, so the batches are as many as the
# rounded ratio and each a little larger instead (25 files: two of 13 and
# 12, not 12, 12 and 1).
function(orvo_unity_batches target)
  if(NOT ORVO_UNITY_BATCH GREATER 0)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources files)
  math(EXPR batches "(2 * ${files} + ${ORVO_UNITY_BATCH}) / (2 * ${ORVO_UNITY_BATCH})")
  if(batches LESS 1)
    set(batches 1)
  endif()
  math(EXPR size "(${files} + ${batches} - 1) / ${batches}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
endfunction()

# The .cpp files of the given subfolders of the current folder, each
# searched recursively; "." stands for the files directly in the folder,
# "<subfolder>/." for those directly in the subfolder.
function(orvo_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    if(dir STREQUAL ".")
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    elseif(dir MATCHES "/\\.$")
      string(REGEX REPLACE "/\\.$" "" own ${dir})
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${own}/*.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    endif()
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# orvo_library(<target> [WIDGETS] [DIRS <subfolders>...] [DEPS <targets>...])
# A static library of the .cpp files in DIRS (default: the whole current
# folder). Only window libraries (WIDGETS) link Qt Gui, Widgets and
# PrintSupport, so a widget type in a library without windows fails to
# compile.
function(orvo_library target)
  cmake_parse_arguments(ARG "WIDGETS" "" "DIRS;DEPS" ${ARGN})
  if(ARG_DIRS)
    orvo_collect_sources(sources ${ARG_DIRS})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC orvo_options Qt6::Core ${ARG_DEPS})
  if(ARG_WIDGETS)
    target_link_libraries(${target} PUBLIC Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    orvo_target_defaults(${target} widgets)
    orvo_note_dirs(ORVO_WINDOW_DIRS "${ARG_DIRS}")
  else()
    orvo_target_defaults(${target} core)
    orvo_note_dirs(ORVO_CORE_DIRS "${ARG_DIRS}")
  endif()
endfunction()

# Notes the source folders of a library for the layering test, in the
# global property ORVO_CORE_DIRS for a library without windows (which
# includes no toolkit header and no header of a window library) or
# ORVO_WINDOW_DIRS for a window library: "<folder>/." stands for the
# folder's own files, any other entry for a folder and all below it.
# platform/ wraps the toolkit and is not noted: its window layer holds
# interfaces that the data sets of lower folders implement.
function(orvo_note_dirs property dirs)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^platform")
    return()
  endif()
  if(NOT dirs)
    set_property(GLOBAL APPEND PROPERTY ${property} ${folder})
    return()
  endif()
  foreach(dir IN LISTS dirs)
    set_property(GLOBAL APPEND PROPERTY ${property} ${folder}/${dir})
  endforeach()
endfunction()

# orvo_folder_tests(<folder> [WIDGETS] [EACH_TEST] [SHARDS <n>] [TIMEOUT <s>] DEPS <targets>...)
# Builds every .cpp of tests/<folder>/ into the executable test_<folder>,
# registered with CTest under the folder's name and label. Tests run
# offscreen, each executable with its own temporary home and data folder;
# WIDGETS starts a widget application for window tests. SHARDS splits the
# executable's tests into n CTest tests, <folder>_0 ... <folder>_<n-1>,
# through GoogleTest's own sharding (each takes every n-th test), so that
# "ctest -j" runs them side by side and a test added to the folder lands in
# one of them without an edit here. EACH_TEST registers every test of the
# executable as a CTest test of its own (<folder>.<suite>.<test>), for
# tests that each take minutes. An executable that runs longer than its
# timeout (300 s unless given; a window left open) fails. With
# ORVO_ONLY_UNSANITIZED_TESTS the tests of a folder of the program are
# left to the build under the sanitizers: its executable is built only
# for a test taken apart that they shorten (orvo_tests_apart).
function(orvo_folder_tests folder)
  cmake_parse_arguments(ARG "WIDGETS;EACH_TEST" "TIMEOUT;SHARDS" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(sanitized_elsewhere OFF)
  if(ORVO_ONLY_UNSANITIZED_TESTS AND folder IN_LIST ORVO_FOLDERS)
    set(sanitized_elsewhere ON)
  endif()
  if(sanitized_elsewhere)
    add_executable(test_${folder} EXCLUDE_FROM_ALL ${sources})
  else()
    add_executable(test_${folder} ${sources})
  endif()
  if(ARG_WIDGETS)
    target_link_libraries(test_${folder} PRIVATE orvo_test_main_windows ${ARG_DEPS})
    target_precompile_headers(test_${folder} REUSE_FROM orvo_pch_tests_widgets)
  else()
    target_link_libraries(test_${folder} PRIVATE orvo_test_main ${ARG_DEPS})
    target_precompile_headers(test_${folder} REUSE_FROM orvo_pch_tests)
  endif()
  orvo_target_defaults(test_${folder} none)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(ARG_EACH_TEST)
    include(GoogleTest)
    # CTest starts them before the others (a fresh build has no times of
    # earlier runs to go by), so that the longest do not run last alone.
    gtest_discover_tests(test_${folder} TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST
                         PROPERTIES LABELS ${folder} TIMEOUT ${ARG_TIMEOUT} COST 1000
                                    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVO_TEST_TIMEOUT=${ARG_TIMEOUT}")
    return()
  endif()
  if(sanitized_elsewhere)
    return()
  endif()
  orvo_shards(${folder} ${folder} "${ARG_SHARDS}" ${ARG_TIMEOUT} "QT_QPA_PLATFORM=offscreen" --gtest_brief=1)
  set_property(GLOBAL PROPERTY ORVO_FOLDER_TESTS_${folder} ${ORVO_SHARD_TESTS})
endfunction()

# orvo_shards(<folder> <name> <shards> <timeout> <environment> <arguments>...)
# Registers test_<folder> with the arguments as the CTest test <name>, or
# as <name>_0 ... <name>_<n-1> when it runs in n shards, each with the
# folder's label, the timeout and the environment; ORVO_SHARD_TESTS in the
# caller's scope lists them. Under the sanitizers, which make the tests two
# to three times slower, a sharded test runs in twice as many shards.
function(orvo_shards folder name shards timeout environment)
  if(SANITIZE AND shards GREATER 1)
    math(EXPR shards "2 * ${shards}")
  endif()
  if(NOT shards OR shards LESS 2)
    set(tests ${name})
  else()
    set(tests)
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      list(APPEND tests ${name}_${shard})
    endforeach()
  endif()
  set(shard 0)
  foreach(test IN LISTS tests)
    add_test(NAME ${test} COMMAND test_${folder} ${ARGN})
    set(test_environment ${environment} ORVO_TEST_TIMEOUT=${timeout})
    if(NOT test STREQUAL name)
      list(APPEND test_environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${shard})
      math(EXPR shard "${shard} + 1")
    endif()
    set_tests_properties(${test} PROPERTIES LABELS ${folder} TIMEOUT ${timeout}
                                            ENVIRONMENT "${test_environment}")
  endforeach()
  set(ORVO_SHARD_TESTS ${tests} PARENT_SCOPE)
endfunction()

# orvo_tests_apart(<folder> <name> <gtest filter> [SHARDS <n>] [SANITIZE_ENV <var=value>...])
# Takes the tests of test_<folder> that the filter names out of the
# folder's CTest tests and registers them as tests of their own,
# <folder>_<name>, or <folder>_<name>_<i> for the shards 0 ... n-1, which
# CTest can run side by side, with the folder's label and a timeout of ten
# minutes. They keep their data folders in memory (/dev/shm) where there
# is one: they commit many transactions, each of which would wait for the
# disk. SANITIZE_ENV is added to their environment under the sanitizers,
# which it makes shorter: with ORVO_ONLY_UNSANITIZED_TESTS they are built
# and run in full all the same, and without SANITIZE_ENV left to the
# build under the sanitizers.
function(orvo_tests_apart folder name filter)
  cmake_parse_arguments(ARG "" "SHARDS" "SANITIZE_ENV" ${ARGN})
  if(ORVO_ONLY_UNSANITIZED_TESTS)
    if(NOT ARG_SANITIZE_ENV)
      return()
    endif()
    set_target_properties(test_${folder} PROPERTIES EXCLUDE_FROM_ALL OFF)
  endif()
  # The folder's own tests leave out what every call took apart.
  set_property(GLOBAL APPEND PROPERTY ORVO_APART_${folder} ${filter})
  get_property(apart GLOBAL PROPERTY ORVO_APART_${folder})
  list(JOIN apart ":" apart)
  get_property(folder_tests GLOBAL PROPERTY ORVO_FOLDER_TESTS_${folder})
  if(folder_tests)
    set_tests_properties(${folder_tests} PROPERTIES ENVIRONMENT_MODIFICATION "GTEST_FILTER=set:-${apart}")
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen")
  if(EXISTS /dev/shm)
    list(APPEND environment "TMPDIR=/dev/shm")
  endif()
  if(SANITIZE)
    list(APPEND environment ${ARG_SANITIZE_ENV})
  endif()
  orvo_shards(${folder} ${folder}_${name} "${ARG_SHARDS}" 600 "${environment}" --gtest_brief=1 --gtest_filter=${filter})
endfunction()

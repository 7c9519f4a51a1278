# Compiler settings shared by every target, and the two helpers through which
# each subsystem folder declares its library and its test executable.

set(CMAKE_AUTOMOC ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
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
  target_compile_options(orvo_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(orvo_options INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled headers: one set for folders that use Qt Core only, one for
# folders that also use Qt Widgets.
set(ORVO_PCH_CORE <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap>
    <QVariant> <QDir> <QFile> <QFileInfo> <memory> <vector> <string> <cstdint>
    <cstring> <functional> <optional> <algorithm>)
set(ORVO_PCH_WIDGETS ${ORVO_PCH_CORE} <QtWidgets> <QPainter>)

# orvo_folder_library(<folder> [WIDGETS] [DEPS <targets>...])
# Builds every .cpp below the current folder into the static library
# orvo_<folder>. WIDGETS links Qt Gui/Widgets/PrintSupport (platform/ and the
# window folders only).
function(orvo_folder_library folder)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(orvo_${folder} STATIC ${sources})
  target_include_directories(orvo_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(orvo_${folder} PUBLIC orvo_options Qt6::Core ${ARG_DEPS})
  if(ARG_WIDGETS)
    target_link_libraries(orvo_${folder} PUBLIC Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    target_precompile_headers(orvo_${folder} PRIVATE ${ORVO_PCH_WIDGETS})
  else()
    target_precompile_headers(orvo_${folder} PRIVATE ${ORVO_PCH_CORE})
  endif()
endfunction()

# orvo_folder_tests(<folder> DEPS <targets>...)
# Builds every .cpp of tests/<folder>/ into the executable test_<folder>,
# registered with CTest under the folder's name and label. Tests run
# offscreen, each executable with its own temporary home and data folder.
function(orvo_folder_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE orvo_test_support ${ARG_DEPS})
  target_precompile_headers(test_${folder} PRIVATE ${ORVO_PCH_CORE} <gtest/gtest.h>)
  add_test(NAME ${folder} COMMAND test_${folder} --gtest_brief=1)
  set_tests_properties(${folder} PROPERTIES
    LABELS ${folder}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

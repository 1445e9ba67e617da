# SPDX-License-Identifier: MIT
# Precompiled headers: Qt's and GMP's, parsed once per build folder.
#
# intestazioni_precompilate(<target> qt|gmp|prove)
#
# Each group's headers are compiled once, by a target of their own, and every
# target of the group reuses that file. GCC takes a precompiled header only
# when the macros it defined and -fPIC are as they were, so the groups follow
# them: qt for everything on Qt Widgets (libraries, program, window tests,
# tools), gmp for the exact layer (no Qt, no -fPIC), prove for the tests on
# QtCore alone; and the holders define none of the tests' own macros
# (QT_TESTCASE_BUILDDIR differs from folder to folder). <QTest> stays out for
# the same reason. Only GCC: clang refuses, rather than ignores, a header made
# otherwise.
option(SISTEMI_PCH "Precompile Qt's and GMP's headers (GCC)" ON)

set(intestazioni_qt
    <algorithm> <functional> <optional> <string> <vector>
    <QAction> <QApplication> <QClipboard> <QColor> <QFont> <QImage> <QKeyEvent>
    <QLabel> <QMenu> <QPainter> <QPainterPath> <QPixmap> <QPushButton>
    <QString> <QStringList> <QTextBrowser> <QToolButton> <QWidget>)
set(intestazioni_gmp <algorithm> <optional> <string> <string_view> <vector> <gmpxx.h>)
set(intestazioni_prove <cmath> <string> <vector> <QObject> <QString> <QStringList>)
set(librerie_qt Qt6::Widgets)
set(librerie_gmp "")
set(librerie_prove Qt6::Core)

# ccache caches a source built on a precompiled header only when told that
# the header's macros and time stamps are settled.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(lanciatore_pch env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

function(intestazioni_precompilate bersaglio gruppo)
  if(NOT SISTEMI_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set(fonte intestazioni_${gruppo})
  if(NOT TARGET ${fonte})
    add_library(${fonte} OBJECT ${PROJECT_SOURCE_DIR}/cmake/intestazioni.cpp)
    target_link_libraries(${fonte} PRIVATE ${librerie_${gruppo}})
    target_precompile_headers(${fonte} PRIVATE ${intestazioni_${gruppo}})
    if(lanciatore_pch)
      set_property(TARGET ${fonte} PROPERTY CXX_COMPILER_LAUNCHER ${lanciatore_pch})
    endif()
  endif()
  target_precompile_headers(${bersaglio} REUSE_FROM ${fonte})
  if(lanciatore_pch)
    set_property(TARGET ${bersaglio} PROPERTY CXX_COMPILER_LAUNCHER ${lanciatore_pch})
  endif()
endfunction()

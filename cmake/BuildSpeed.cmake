# How the pack builds fast on a small machine. Once every target is known, korimbo_tune_targets()
# gives each of the pack's targets three things:
#
# 1. moc only where it has work. AUTOMOC is on for the whole project, and for every target that
#    has it, it adds a step and a unit of its own, even when none of the target's headers declares
#    a Q_OBJECT. Such targets build without it.
#
# 2. A precompiled header. The standard, Qt and GoogleTest headers that nearly every unit
#    includes are parsed once per build instead of once per unit. A precompiled header can only
#    be used by a unit compiled with the same flags as the header was (the same -fPIC, the same
#    Qt module macros, the same sanitizers), so there is one per kind of unit, each made by a
#    small host library of its own, and every target reuses the one of its kind:
#      core       plain C++: korimbo_core and the game engines;
#      testcore   the engines' tests (GoogleTest, no Qt);
#      widgets    everything on Qt Widgets: the frame, the cards, the windows, the programs;
#      test       the tests that link Qt.
#    A target is sorted by what it links. -Winvalid-pch makes a header that cannot be used a
#    warning, and so an error in the test configuration, instead of a silent slow build.
#
# 3. A unity build of the libraries and programs (not of the tests): the units of a target are
#    compiled a few at a time as one, so the headers and the inline code they share are read and
#    emitted once per batch instead of once per unit. Names in anonymous namespaces, and what a
#    using-directive brings in, must therefore not clash between the units of one target.
#
# The fuzzing configuration, the one built with clang, is small: there a target with enough units
# to gain from it gets a precompiled header of its own instead of a shared one (clang stops with an
# error, rather than a warning, where a macro is defined otherwise than in the header).

option(KORIMBO_PCH "Precompile the headers nearly every unit includes" ON)
option(KORIMBO_UNITY "Compile the units of each target a few at a time as one" ON)

set(korimbo_pch_std <algorithm> <array> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
    <memory> <optional> <string> <string_view> <utility> <vector>)
set(korimbo_pch_qt <QString> <QStringList> <QByteArray> <QList> <QHash> <QObject> <QDir> <QFile>
    <QFileInfo> <QTimer> <QElapsedTimer> <QCoreApplication> <QColor> <QImage> <QPixmap> <QPainter>
    <QPainterPath> <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QCheckBox>
    <QButtonGroup> <QComboBox> <QLineEdit> <QListWidget> <QVBoxLayout> <QMenuBar> <QMenu>
    <QAction> <QMessageBox> <QMouseEvent> <QKeyEvent>)
set(korimbo_pch_gtest <gtest/gtest.h>)
set(korimbo_pch_qttest <QTest>)

# Every target of the folder and of the folders below it.
function(korimbo_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    korimbo_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The target's C++ units, as absolute paths ("" for a target with none).
function(korimbo_cxx_sources name out)
  get_target_property(sources ${name} SOURCES)
  get_target_property(dir ${name} SOURCE_DIR)
  set(units "")
  foreach(s IN LISTS sources)
    if(s MATCHES "\\$<" OR NOT s MATCHES "\\.(cpp|cc|cxx|h|hpp)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir})
    list(APPEND units ${s})
  endforeach()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# Whether moc has work in the target: a header it lists, or the header beside one of its units,
# declares a Qt meta-object (what AUTOMOC itself looks at). When it has none, those headers are
# watched: a Q_OBJECT added to one later runs the configure step again, which turns moc on.
function(korimbo_needs_moc name out)
  korimbo_cxx_sources(${name} files)
  set(headers "")
  foreach(f IN LISTS files)
    if(f MATCHES "\\.(h|hpp)$")
      list(APPEND headers ${f})
    else()
      string(REGEX REPLACE "\\.[a-z]+$" "" base ${f})
      list(APPEND headers ${base}.h ${base}.hpp ${base}_p.h)
    endif()
  endforeach()
  set(watched "")
  foreach(h IN LISTS headers)
    if(EXISTS ${h})
      file(STRINGS ${h} meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(meta)
        set(${out} ON PARENT_SCOPE)
        return()
      endif()
      list(APPEND watched ${h})
    endif()
  endforeach()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${watched})
  set(${out} OFF PARENT_SCOPE)
endfunction()

# One host per kind: an object library of one empty unit that links the outside libraries the
# users of the kind link, so that its flags are theirs.
function(korimbo_pch_host kind)
  cmake_parse_arguments(P "" "" "HEADERS;LIBS" ${ARGN})
  set(empty ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "// Host of the ${kind} precompiled header.\n")
  add_library(korimbo_pch_${kind} OBJECT EXCLUDE_FROM_ALL ${empty})
  target_link_libraries(korimbo_pch_${kind} PRIVATE ${P_LIBS})
  target_precompile_headers(korimbo_pch_${kind} PRIVATE ${P_HEADERS})
  set_target_properties(korimbo_pch_${kind} PROPERTIES AUTOMOC OFF)
endfunction()

# The headers of each kind.
set(korimbo_pch_core_headers ${korimbo_pch_std})
set(korimbo_pch_testcore_headers ${korimbo_pch_std} ${korimbo_pch_gtest})
set(korimbo_pch_widgets_headers ${korimbo_pch_std} ${korimbo_pch_qt})
set(korimbo_pch_test_headers ${korimbo_pch_std} ${korimbo_pch_qt} ${korimbo_pch_gtest} ${korimbo_pch_qttest})

# The kind of a target's units, or "" for a target that builds without a precompiled header
# (the modules, the build-time generators, the benchmarks, the Core-only helpers).
function(korimbo_pch_kind name out)
  set(kind "")
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
    korimbo_linked(${name} linked)
    # What decides the flags: the outside libraries linked.
    list(FILTER linked INCLUDE REGEX "^(Qt6::[A-Za-z]+|GTest::gtest|GTest::gmock|benchmark::.*|PkgConfig::.*|CURL::.*)$")
    list(REMOVE_ITEM linked Qt6::Platform)
    set(others ${linked})
    list(REMOVE_ITEM others Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Svg Qt6::Test
         GTest::gtest GTest::gmock)
    set(has_widgets OFF)
    set(has_gtest OFF)
    if("Qt6::Widgets" IN_LIST linked)
      set(has_widgets ON)
    endif()
    if("GTest::gtest" IN_LIST linked)
      set(has_gtest ON)
    endif()
    if(others)
      # built as they are
    elseif(has_widgets AND has_gtest)
      set(kind test)
    elseif(has_widgets AND NOT "Qt6::Test" IN_LIST linked)
      set(kind widgets)
    elseif(has_gtest AND NOT linked MATCHES "Qt6::")
      set(kind testcore)
    elseif(NOT linked)
      set(kind core)
    endif()
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(korimbo_tune_targets)
  if(KORIMBO_TESTS)
    # Qt's test library defines the folder of each test's sources and build for QFINDTESTDATA,
    # different in every folder, which would keep the tests from sharing one header. The tests
    # find their data by paths of their own, so those two macros go.
    get_target_property(testlib_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER testlib_definitions EXCLUDE REGEX "^QT_TESTCASE_")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${testlib_definitions}")
  endif()
  set(shared_pch OFF)
  if(KORIMBO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(shared_pch ON)
  endif()

  korimbo_targets_below(${PROJECT_SOURCE_DIR} targets)
  if(shared_pch)
    korimbo_pch_host(core HEADERS ${korimbo_pch_core_headers})
    korimbo_pch_host(widgets HEADERS ${korimbo_pch_widgets_headers} LIBS Qt6::Widgets)
    if(KORIMBO_TESTS)
      korimbo_pch_host(testcore HEADERS ${korimbo_pch_testcore_headers} LIBS GTest::gtest GTest::gmock)
      # Qt's test header reads QT_NETWORK_LIB, so every test is built as if it used Qt Network.
      korimbo_pch_host(test HEADERS ${korimbo_pch_test_headers}
                       LIBS Qt6::Widgets Qt6::Network Qt6::Test GTest::gtest GTest::gmock)
    endif()
  endif()

  foreach(t IN LISTS targets)
    get_target_property(automoc ${t} AUTOMOC)
    if(automoc)
      korimbo_needs_moc(${t} needed)
      if(NOT needed)
        set_target_properties(${t} PROPERTIES AUTOMOC OFF)
      endif()
    endif()

    korimbo_pch_kind(${t} kind)
    if(NOT kind)
      continue()
    endif()
    korimbo_cxx_sources(${t} units)
    list(FILTER units INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(LENGTH units count)
    # Tests stay one unit per file: their fixtures live in anonymous namespaces, which a unit
    # included into another is warned about (-Wsubobject-linkage).
    if(KORIMBO_UNITY AND count GREATER_EQUAL 2 AND kind MATCHES "^(core|widgets)$")
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON)
    endif()
    if(shared_pch)
      target_precompile_headers(${t} REUSE_FROM korimbo_pch_${kind})
      target_compile_options(${t} PRIVATE -Winvalid-pch)
    elseif(KORIMBO_PCH)
      if(count GREATER_EQUAL 4)
        target_precompile_headers(${t} PRIVATE ${korimbo_pch_${kind}_headers})
      endif()
    endif()
  endforeach()
endfunction()

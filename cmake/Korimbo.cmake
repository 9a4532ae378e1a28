# Helpers shared by every folder of the pack.

# korimbo_program(<name> SOURCES ... [LIBS ...])
# A program of the pack, built into the program folder build/bin.
function(korimbo_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} WIN32 ${P_SOURCES})
  target_link_libraries(${name} PRIVATE korimbo_frame ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORIMBO_BIN_DIR})
  set_property(GLOBAL APPEND PROPERTY KORIMBO_PROGRAMS ${name})
endfunction()

# korimbo_game(<name> WINDOW <class> HEADER <file> [ENGINE <sources>...] [ENGINE_LIBS ...]
#              SOURCES <sources>... [LIBS ...])
# One game of the pack, called from games/<name>/CMakeLists.txt:
#  - <name>_engine from the ENGINE sources (the rules; no widgets), include folder engine/;
#  - <name>_windows from SOURCES (the view and the windows), on the game-window base;
#  - the program <name>, whose main() builds the application and shows WINDOW (declared in HEADER);
#  - the folder's tests/ when tests are built.
function(korimbo_game name)
  cmake_parse_arguments(P "" "WINDOW;HEADER" "ENGINE;ENGINE_LIBS;SOURCES;LIBS" ${ARGN})
  set(windows_libs korimbo_gamewindow ${P_LIBS})
  if(P_ENGINE)
    korimbo_engine(${name}_engine SOURCES ${P_ENGINE} LIBS korimbo_core ${P_ENGINE_LIBS})
    target_include_directories(${name}_engine PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/engine)
    list(APPEND windows_libs ${name}_engine)
  endif()
  add_library(${name}_windows STATIC ${P_SOURCES})
  target_include_directories(${name}_windows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_windows PUBLIC ${windows_libs})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/GameMain.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp @ONLY)
  korimbo_program(${name} SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp LIBS ${name}_windows)
  if(KORIMBO_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()

# korimbo_engine(<name> SOURCES ... [LIBS ...])
# A game engine: plain C++ (QtCore value types at most). Linking QtGui or QtWidgets into an
# engine is refused when the folder has been read, so rules never grow a widget dependency.
function(korimbo_engine name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${P_SOURCES})
  target_link_libraries(${name} PUBLIC ${P_LIBS})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL korimbo_check_engine ${name})")
endfunction()

function(korimbo_check_engine name)
  get_target_property(libs ${name} LINK_LIBRARIES)
  get_target_property(ilibs ${name} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib MATCHES "Qt6?::(Gui|Widgets|Multimedia|Network)|korimbo_frame|korimbo_cards")
      message(FATAL_ERROR "The engine ${name} links ${lib}: engines hold rules only, no windows.")
    endif()
  endforeach()
endfunction()

# korimbo_test(<name> LABEL unit|widget|e2e [NO_QT] SOURCES ... [LIBS ...])
# One test executable = one CTest test. Widget tests run on the offscreen platform and link the
# shared test support (program-folder fixture, modal-window driver); e2e tests link the
# end-to-end harness as well. A NO_QT test (an engine's) links GoogleTest's own main and is
# refused if anything it links pulls in Qt.
function(korimbo_test name)
  if(NOT KORIMBO_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "NO_QT" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  if(P_NO_QT)
    target_link_libraries(${name} PRIVATE ${P_LIBS} korimbo_testmain_core)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL korimbo_check_no_qt ${name})")
  else()
    target_link_libraries(${name} PRIVATE ${P_LIBS} korimbo_test_support korimbo_testmain)
    if(P_LABEL STREQUAL "e2e")
      target_link_libraries(${name} PRIVATE korimbo_test_e2e)
    endif()
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${P_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1;KORIMBO_TEST_BIN_DIR=${KORIMBO_BIN_DIR}")
endfunction()

# korimbo_linked(<target> <out>): the target and every library it links, directly or through
# the libraries it links (targets by name, other entries as written).
function(korimbo_linked name out)
  set(todo ${name})
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs ilibs)
      if(lib AND NOT lib MATCHES "-NOTFOUND$")
        list(APPEND todo ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Refuses any Qt module among what a NO_QT test links.
function(korimbo_check_no_qt name)
  korimbo_linked(${name} linked)
  foreach(lib IN LISTS linked)
    if(lib MATCHES "^Qt6?::")
      message(FATAL_ERROR "The test ${name} is NO_QT but links ${lib}.")
    endif()
  endforeach()
endfunction()

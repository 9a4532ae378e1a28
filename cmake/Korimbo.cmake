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

# korimbo_test(<name> LABEL unit|widget|e2e SOURCES ... [LIBS ...])
# One test executable = one CTest test. Widget tests run on the offscreen platform.
function(korimbo_test name)
  if(NOT KORIMBO_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} korimbo_testmain)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${P_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1;KORIMBO_TEST_BIN_DIR=${KORIMBO_BIN_DIR}")
endfunction()

# The configure-time check of the score key.
#
# The prepared key's characters are the cipher alphabet and end up in korimbo.cfg, so a key whose
# preparation yields a character that a value of the file cannot hold (a zero byte, white space,
# which values lose at their ends, or a quote, which a quoted value loses) is refused. The
# preparation mirrors PrepareCipherKey in frame/core/Encrypt.h: shift every character by the
# key's length, drop repeats, extend to ten characters.
#
# Also usable as a script: cmake -DKEY=<key> -P ScoreKeyCheck.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(korimbo_check_score_key key)
  string(LENGTH "${key}" len)
  if(len EQUAL 0 OR len GREATER 255 OR NOT key MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "KORIMBO_SCORE_KEY must be 1 to 255 letters and digits; \"${key}\" is not.")
  endif()
  string(HEX "${key}" hex)
  math(EXPR last "${len} * 2 - 2")
  set(codes "")
  foreach(i RANGE 0 ${last} 2)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR c "(0x${byte} + ${len}) % 256")
    if(NOT c IN_LIST codes)
      list(APPEND codes ${c})
    endif()
  endforeach()
  list(LENGTH codes n)
  if(n LESS 10)
    set(step ${n})
    list(GET codes 0 c)
    math(EXPR c "(${c} + ${step}) % 256")
    while(n LESS 10)
      math(EXPR c "(${c} + ${step}) % 256")
      if(NOT c IN_LIST codes)
        list(APPEND codes ${c})
        math(EXPR n "${n} + 1")
      endif()
    endwhile()
  endif()
  foreach(c IN LISTS codes)
    if(c MATCHES "^(0|9|10|11|12|13|32|34|39)$")
      message(FATAL_ERROR "KORIMBO_SCORE_KEY \"${key}\" is unusable: its prepared form holds the "
                          "character code ${c}, which a value of korimbo.cfg cannot keep. Choose another key.")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED KEY)
  korimbo_check_score_key("${KEY}")
endif()

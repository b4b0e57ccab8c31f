# Writes the manual page of a Trinca program from what `PROGRAM --help` prints, so that the page
# and the program's own help say the same.
#   cmake -DPROGRAM=PATH -DTEMPLATE=NAME.1.in -DDATE=YYYY-MM-DD -DOUTPUT=NAME.1 -P ManPage.cmake
#
# The help is read as one block per command, each starting at a "  NAME …" line:
#   "  NAME …" lines (and deeper "[…" lines after them) are the command's synopsis;
#   "      --option    text" lines (two blanks or more after the option) start an option, whose
#   text goes on in deeper lines; other "      " lines are the command's description.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${rc}")
endif()
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version
  OUTPUT_STRIP_TRAILING_WHITESPACE)

# Text for roff: backslashes and minus signs escaped; a line never starts with a control character.
function(roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'].*)$" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
roff(roff_name "${name}")

# CMake lists split at ";" and keep "[…]" together: hide both while going line by line.
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "[" "<open>" help "${help}")
string(REPLACE "]" "<close>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(synopsis "")
set(commands "")
set(state none) # none, synopsis, description, option

# Closes the block of the command being read.
macro(end_block)
  if(NOT state STREQUAL "none")
    string(APPEND synopsis "\n.YS")
  endif()
  if(state STREQUAL "option")
    string(APPEND commands "\n.RE")
  endif()
  set(state none)
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^Uso:$")
    continue()
  elseif(line STREQUAL "")
    end_block()
  elseif(line MATCHES "^  (${name}( .*)?)$")
    set(command "${CMAKE_MATCH_1}")
    end_block()
    roff(text "${command}")
    # (REGEX REPLACE would apply "^" again after each match: match the whole line instead.)
    string(REGEX REPLACE "^[^ ]+ ?(.*)$" "\\1" rest "${text}")
    string(APPEND synopsis "\n.SY ${roff_name}\n${rest}")
    # The item names the command and its operands; its options are listed inside it.
    string(REGEX REPLACE " *<open>.*$" "" head "${rest}")
    string(APPEND commands "\n.TP\n\\fB${roff_name}\\fR ${head}")
    set(state synopsis)
  elseif(state STREQUAL "synopsis" AND line MATCHES "^ +(<open>.*)$")
    roff(text "${CMAKE_MATCH_1}")
    string(APPEND synopsis " ${text}")
  elseif(NOT state STREQUAL "none" AND line MATCHES "^      (--[a-z-]+)  +(.*)$")
    roff(option "${CMAKE_MATCH_1}")
    roff(text "${CMAKE_MATCH_2}")
    if(NOT state STREQUAL "option")
      string(APPEND commands "\n.RS")
    endif()
    string(APPEND commands "\n.TP\n.B ${option}\n${text}")
    set(state option)
  elseif(NOT state STREQUAL "none" AND line MATCHES "^      ([^ ].*)$")
    roff(text "${CMAKE_MATCH_1}")
    if(state STREQUAL "option")
      string(APPEND commands "\n.RE\n.IP")
    endif()
    string(APPEND commands "\n${text}")
    set(state description)
  elseif(state STREQUAL "option" AND line MATCHES "^       +([^ ].*)$")
    roff(text "${CMAKE_MATCH_1}")
    string(APPEND commands "\n${text}")
  else()
    message(FATAL_ERROR "${name} --help: a line the manual page cannot place:\n${line}")
  endif()
endforeach()
end_block()

if(synopsis STREQUAL "")
  message(FATAL_ERROR "${name} --help names no command")
endif()
foreach(var synopsis commands)
  string(REPLACE "<semicolon>" ";" ${var} "${${var}}")
  string(REPLACE "<open>" "[" ${var} "${${var}}")
  string(REPLACE "<close>" "]" ${var} "${${var}}")
  string(SUBSTRING "${${var}}" 1 -1 ${var})
endforeach()
set(SYNOPSIS "${synopsis}")
set(COMMANDS "${commands}")
set(VERSION "${version}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

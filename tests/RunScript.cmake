# Runs one session script through trinca-cli in a fresh data folder and compares what it prints
# with the expected output beside it. A script may name its documents folder on a first line
# "# documents: PATH" (relative to the tests folder), its expected exit status with
# "# status: N", a line it must write on standard error with "# error: LINE", and options for the
# window front ends (the Qt application and the page) with "# window: OPTIONS", its size say,
# and files of the tests folder to put in the data folder before the run with "# data: PATH...".
# With -DMODE=gui -DGUI=PATH it runs through `trinca --script` instead (also with -DGUI_OPTIONS
# for the window, its size say), with -DMODE=twin -DNODE=node -DTWIN=trinca-cli.mjs through the
# WebAssembly core under node, with -DMODE=browser -DDRIVER=run-script.mjs -DSITE=DIR through the
# web page in Chromium; the output must be the same.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5 ENCODING UTF-8)
set(documents ${FIXTURES}/documents)
set(status 0)
set(extra)
set(window)
foreach(line IN LISTS header)
  if(line MATCHES "^# documents: (.*)$")
    set(documents ${TESTS}/${CMAKE_MATCH_1})
  elseif(line MATCHES "^# status: ([0-9]+)$")
    set(status ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# error: (.*)$")
    set(error_line "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# options: (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# window: (.*)$")
    separate_arguments(window UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# data: (.*)$")
    separate_arguments(seeds UNIX_COMMAND "${CMAKE_MATCH_1}")
    foreach(seed IN LISTS seeds)
      file(COPY ${TESTS}/${seed} DESTINATION ${DATA})
    endforeach()
  endif()
endforeach()
if(MODE STREQUAL "gui")
  # GUI_OPTIONS: more options for the window, e.g. "--size;360x640".
  set(command ${GUI} --script ${SCRIPT} ${window} ${GUI_OPTIONS})
elseif(MODE STREQUAL "twin")
  set(command ${NODE} ${TWIN} script ${SCRIPT})
elseif(MODE STREQUAL "browser")
  set(command ${NODE} ${DRIVER} --site ${SITE} --script ${SCRIPT} ${window})
else()
  set(command ${CLI} script ${SCRIPT})
endif()
execute_process(
  COMMAND ${command} --data ${DATA} --documents ${documents} ${extra}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REGEX REPLACE "\\.script$" ".expected" expected_file ${SCRIPT})
file(READ ${expected_file} expected)
if(NOT rc EQUAL status)
  message(FATAL_ERROR "exit status ${rc}, expected ${status}\n${err}")
endif()
if(DEFINED error_line)
  string(FIND "${err}" "${error_line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks the line\n${error_line}\nIt was:\n${err}")
  endif()
endif()
if(NOT out STREQUAL expected)
  file(WRITE ${DATA}/actual.txt "${out}")
  execute_process(COMMAND diff -u ${expected_file} ${DATA}/actual.txt OUTPUT_VARIABLE d)
  message(FATAL_ERROR "output differs from ${expected_file}:\n${d}\n${err}")
endif()

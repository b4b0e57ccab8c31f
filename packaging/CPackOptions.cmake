# Read by cpack itself (CPACK_PROJECT_CONFIG_FILE) each time it packs: the same commit gives the
# same package bytes. Every file's time in the package is SOURCE_DATE_EPOCH, which cpack honours;
# when the caller does not set it, it is the time of the commit the sources are at, else (sources
# outside git) the date of the version's release.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "")
  find_program(git git)
  if(git)
    execute_process(COMMAND ${git} -C ${CPACK_TRINCA_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      set(epoch "")
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    # Days since 1970-01-01 of the proleptic Gregorian date (H. Hinnant's days_from_civil).
    string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" date "${CPACK_TRINCA_RELEASE_DATE}")
    set(y ${CMAKE_MATCH_1})
    set(m ${CMAKE_MATCH_2})
    set(d ${CMAKE_MATCH_3})
    if(m LESS_EQUAL 2)
      math(EXPR y "${y} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR mp "(${m} + 9) % 12")
    math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR epoch "(${era} * 146097 + ${doe} - 719468) * 86400")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

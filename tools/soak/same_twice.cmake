# Plays a scenario twice from one seed and fails unless both games give the same checksums.
# Called with -DSOAK=the soak program -DSCENARIO=its bare name -DTURNS=how many.
foreach(run 1 2)
  execute_process(COMMAND ${SOAK} ${SCENARIO} --turns ${TURNS} --seed 7 OUTPUT_VARIABLE game${run} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Game ${run} failed: ${failed}")
  endif()
  # The time taken differs from one run to the next.
  string(REGEX REPLACE "\"logistics_ms\": [0-9]+, " "" game${run} "${game${run}}")
endforeach()
if(NOT game1 STREQUAL game2)
  message(FATAL_ERROR "The same seed gave two games:\n${game1}\n${game2}")
endif()

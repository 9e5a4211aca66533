# Runs the random player twice with one seed and fails unless both runs report the same digest of the screens seen.
foreach(run 1 2)
    execute_process(COMMAND ${MONKEY} --seed ${SEED} --inputs ${INPUTS} --verbose OUTPUT_VARIABLE out${run}
                    ERROR_QUIET RESULT_VARIABLE code${run})
    string(REGEX MATCH "digest of the screens seen: [0-9a-f]+" digest${run} "${out${run}}")
    if(NOT digest${run})
        message(FATAL_ERROR "run ${run} of seed ${SEED} reported no digest (exit ${code${run}}):\n${out${run}}")
    endif()
endforeach()
if(NOT digest1 STREQUAL digest2 OR NOT code1 EQUAL code2)
    message(FATAL_ERROR "seed ${SEED} did not repeat: ${digest1} (exit ${code1}) against ${digest2} (exit ${code2})")
endif()
message(STATUS "seed ${SEED} repeats: ${digest1}")

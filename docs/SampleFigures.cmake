# The sample company's figures as dorvo-cli computes them (its newest period's real data, the
# review options at their defaults), one JSON file per command in OUT.
set(home ${OUT}/home)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CLI} --home ${home} import-json 山河建設 ${SAMPLE}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dorvo-cli import-json failed (${result}):\n${errors}")
endif()
foreach(command show review mitigation tax analysis breakeven)
    execute_process(COMMAND ${CLI} --home ${home} ${command} 山河建設
                    RESULT_VARIABLE result OUTPUT_FILE ${OUT}/${command}.json ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dorvo-cli ${command} failed (${result}):\n${errors}")
    endif()
endforeach()

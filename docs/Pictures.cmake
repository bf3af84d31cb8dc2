# Runs the screenshots program (offscreen) into OUT, afresh, and marks the folder done.
file(REMOVE_RECURSE ${OUT})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen TZ=Asia/Tokyo LANG=C.UTF-8 ${PROGRAM} ${OUT}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the screenshots program failed (${result}):\n${errors}")
endif()
file(TOUCH ${OUT}/.done)

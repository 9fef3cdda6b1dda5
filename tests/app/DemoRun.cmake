# Runs the game as a newcomer would without a display (no --headless): the headless demo must write its
# picture to the data folder and say where. Called with -DSTUNTLINE=<binary> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        ${STUNTLINE} --seconds 1 --data-dir ${WORK}/data
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "stuntline exited with ${code}: ${err}")
endif()
if(NOT EXISTS ${WORK}/data/demo.png)
  message(FATAL_ERROR "the demo wrote no picture at ${WORK}/data/demo.png")
endif()
string(FIND "${out}${err}" "Picture written to ${WORK}/data/demo.png" said)
if(said EQUAL -1)
  message(FATAL_ERROR "the demo did not say where its picture went: ${err}")
endif()

# Runs the headless sandbox with autoplay and a screenshot, then checks the exit code, the PNG and
# the JSON line of measurements. Called with -DSTUNTLINE=<binary> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${STUNTLINE} --scene Sandbox --headless --autoplay --seconds 12 --screenshot ${WORK}/out.png
                        --data-dir ${WORK}/data
                RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "stuntline exited with ${code}")
endif()
if(NOT EXISTS ${WORK}/out.png)
  message(FATAL_ERROR "no screenshot at ${WORK}/out.png")
endif()
string(REGEX MATCH "{[^\n]*}" line "${out}")
foreach(key frames sim_seconds wall_seconds max_airtime jump_distance max_speed_kmh)
  string(JSON value ERROR_VARIABLE error GET "${line}" ${key})
  if(error)
    message(FATAL_ERROR "measurement line '${line}': ${error}")
  endif()
endforeach()
string(JSON airtime GET "${line}" max_airtime)
if(airtime LESS_EQUAL 0.5)
  message(FATAL_ERROR "airtime ${airtime} s is not above 0.5 s")
endif()

# Plays interface scripts with the binary, headless: one that presses Play on the home screen and writes a
# screenshot and the report (the mode selection open in it), and a malformed one, refused with its reason
# and exit code 2 before the game starts. The start is a fresh data folder's: the splash's first-launch path
# (its picker closing itself) brings the menu's Main at 33.3 s, so the presses come after it. Called with
# -DSTUNTLINE=<binary> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/play.json [=[
[{"t": 36.5, "click": "SelectLanguage/Panel/BtnClose"},
 {"t": 37.5, "click": "MainMenu/Buttons/BtnPlay"},
 {"t": 39.0, "screenshot": "modes.png"},
 {"t": 39.1}]
]=])
execute_process(COMMAND ${STUNTLINE} --headless --input-script ${WORK}/play.json --report ${WORK}/end.json
                        --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the scripted run exited with ${code}: ${out}${err}")
endif()
if(NOT EXISTS ${WORK}/modes.png)
  message(FATAL_ERROR "the script wrote no screenshot: ${out}${err}")
endif()
file(READ ${WORK}/end.json report)
string(JSON screens GET "${report}" screens)
string(FIND "${screens}" "\"SelectMode\"" open)
if(open EQUAL -1)
  message(FATAL_ERROR "the report shows no mode selection open: ${report}")
endif()

file(WRITE ${WORK}/bad.json [=[[{"t": 1, "click": "MainMenu/Buttons/BtnPlay", "key": "Return"}]]=])
execute_process(COMMAND ${STUNTLINE} --headless --input-script ${WORK}/bad.json --data-dir ${WORK}/data
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "a malformed script exited with ${code}, not 2: ${out}${err}")
endif()
string(FIND "${out}${err}" "InterfaceScript: entry 0 names more than one action" said)
if(said EQUAL -1)
  message(FATAL_ERROR "a malformed script was refused without its reason: ${out}${err}")
endif()

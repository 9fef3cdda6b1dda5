# The whole loop of one level played by the binary, headless, from a fresh start: the home screen, the
# Dodi Dere season, level 1 finished by the autopilot, the reward car, the level-complete screen, the
# bonus tripled by a video and Next back to the level selection. The report must show the coins and stars
# the level earned. The splash's first-launch path brings the menu's Main at 33.3 s, so the script begins
# after it. Called with -DSTUNTLINE=<binary> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/loop.json [=[
[{"t": 36.5, "click": "SelectLanguage/Panel/BtnClose"},
 {"t": 37.5, "click": "MainMenu/Buttons/BtnPlay"},
 {"t": 38.5, "click": "SelectMode/Modes/ModeDodiDere"},
 {"t": 40.5, "click": "ModeRamp/Levels/LevelRampBtn"},
 {"t": 41.5, "click": "LevelDetail/Panel/BtnPlay"},
 {"t": 46.0, "autopilot": true},
 {"t": 94.0, "click": "UIInstance/RewardUnlockCar/Panel/BtnOk"},
 {"t": 95.0, "click": "UIInstance/LevelComplete/Panel/BtnNext"},
 {"t": 96.0, "click": "UIInstance/BonusReward/Panel/Bottom/BtnX3"},
 {"t": 109.0, "click": "UIInstance/BonusReward/Panel/BtnNext"},
 {"t": 112.0}]
]=])
execute_process(COMMAND ${STUNTLINE} --headless --input-script ${WORK}/loop.json --report ${WORK}/end.json
                        --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the scripted loop exited with ${code}: ${out}${err}")
endif()
file(READ ${WORK}/end.json report)
string(JSON state GET "${report}" state)
string(JSON coins GET "${report}" coins)
string(JSON stars GET "${report}" total_stars)
string(JSON screens GET "${report}" screens)
string(FIND "${screens}" "\"ModeRamp\"" selection)
if(NOT state STREQUAL "Main" OR selection EQUAL -1)
  message(FATAL_ERROR "the loop did not end on the level selection: ${report}")
endif()
# Level 1 pays at least its one-star reward, tripled by the video.
if(coins LESS 3000 OR stars LESS 1)
  message(FATAL_ERROR "the report shows too little earned (coins ${coins}, stars ${stars}): ${report}")
endif()
message(STATUS "the loop earned ${coins} coins and ${stars} stars")

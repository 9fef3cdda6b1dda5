# `--level` starts the game through the splash, headless, as a player's start goes: on a fresh data folder
# the first launch's path (the picker closing itself), then, the year confirmed, the returning player's
# short path; each time the splash opens the game scene, the menu requests Main and only then is the level
# opened and played to its result. Called with -DSTUNTLINE=<binary> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs SS0_LV0 on the data folder ${WORK}/data; fails unless the log has `lines` in that order and the
# level completed.
function(play_level name)
  cmake_parse_arguments(RUN "" "" "LINES;ABSENT" ${ARGN})
  execute_process(COMMAND ${STUNTLINE} --headless --autoplay --level SS0_LV0 --data-dir ${WORK}/data
                          --log ${WORK}/${name}.log --report ${WORK}/${name}.json
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${name} level run exited with ${code}: ${out}${err}")
  endif()
  file(READ ${WORK}/${name}.log log)
  set(from 0)
  foreach(line IN LISTS RUN_LINES)
    string(SUBSTRING "${log}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the ${name} run's log has no '${line}' after what came before it: ${log}")
    endif()
    math(EXPR from "${from} + ${at}")
  endforeach()
  foreach(line IN LISTS RUN_ABSENT)
    string(FIND "${log}" "${line}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the ${name} run took the wrong path: its log has '${line}'")
    endif()
  endforeach()
  file(READ ${WORK}/${name}.json report)
  string(JSON result GET "${report}" result)
  if(NOT result STREQUAL "Complete")
    message(FATAL_ERROR "the ${name} level run ended in ${result}: ${report}")
  endif()
endfunction()

set(into_the_level "AD SPLASH Ads manager init..." "AD SPLASH Active game scene..." "OnSceneLoaded: Game"
    "OnSceneLoaded: MainMenu" "StateChanged: None --> Main" "OnSceneLoaded: RampGamePlay"
    "OnSceneLoaded: SS0_LV0" "StateChanged: WaitComplete --> Complete")
play_level(fresh LINES "AD SPLASH Data manager initialize..." "AD SPLASH Checking... resource data..."
           "AD SPLASH DOAutoCloseAndLoadGame" ${into_the_level})

# The same profile once the player confirmed the year on the picker.
file(READ ${WORK}/data/prefs.json prefs)
string(JSON prefs SET "${prefs}" isShowBanner 1)
file(WRITE ${WORK}/data/prefs.json "${prefs}")
play_level(returning LINES "AD SPLASH Data manager initialize..." ${into_the_level}
           ABSENT "AD SPLASH Checking... resource data..." "DOAutoCloseAndLoadGame")

# The running game end to end: scripts played by zelvoria-script, each in a
# fresh copy of the generated data folder. Screens land in
# <build>/tests/script-output/<test>/ for a person to look at.
set(ZELVORIA_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/scripts)

# zelvoria_script_test(NAME SCRIPT [STATUS n] [STDERR regex] [PREPARE file.cmake])
function(zelvoria_script_test name script)
  cmake_parse_arguments(ARG "" "STATUS;STDERR;PREPARE" "" ${ARGN})
  set(args -DDRIVER=$<TARGET_FILE:zelvoria-script> -DDATA=${CMAKE_BINARY_DIR}/data
           -DSCRIPT=${ZELVORIA_SCRIPTS}/${script}
           -DOUT=${CMAKE_CURRENT_BINARY_DIR}/script-output/${name})
  if(DEFINED ARG_STATUS)
    list(APPEND args -DSTATUS=${ARG_STATUS})
  endif()
  if(DEFINED ARG_STDERR)
    list(APPEND args "-DSTDERR=${ARG_STDERR}")
  endif()
  if(DEFINED ARG_PREPARE)
    list(APPEND args -DPREPARE=${ZELVORIA_SCRIPTS}/${ARG_PREPARE})
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${args} -P ${CMAKE_CURRENT_SOURCE_DIR}/run_script.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 180 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()

zelvoria_script_test(Game.NewGameThroughStartDialog new_game.zs)
zelvoria_script_test(Game.HumanTurnBuyAndRent human_turn.zs)
zelvoria_script_test(Game.LogAndStatisticsTellAndSurviveASave game_log.zs)
zelvoria_script_test(Game.RecordBesideAndOverTheBoard record_window.zs)
zelvoria_script_test(Game.WinnerShownAndTheGameGoesOn winner.zs)
zelvoria_script_test(Game.ThrowFrom38PassesAndLandsOnStart pass_start.zs)
zelvoria_script_test(Game.ChestCardShownAndConfirmed chest_card.zs)
zelvoria_script_test(Game.JailedPlayerWaitsThenPays jail.zs)
zelvoria_script_test(Game.DebtBlocksDiceAndNextPlayer debt.zs PREPARE debt.cmake)
zelvoria_script_test(Game.ExitHotSpotIsStrict exit_edge.zs)
zelvoria_script_test(Game.ExitAndEscapeAskBeforeLeaving leave_question.zs)
zelvoria_script_test(Startup.MissingCoordinates startup_error.zs
  PREPARE no_coordinates.cmake STATUS 1 STDERR "coordinates\\.txt")
zelvoria_script_test(Startup.MalformedCoordinatesLine startup_error.zs
  PREPARE bad_coordinates.cmake STATUS 1 STDERR "coordinates\\.txt: line 7")
zelvoria_script_test(Startup.CoordinatesOffTheBoard startup_error.zs
  PREPARE huge_coordinate.cmake STATUS 1 STDERR "coordinates\\.txt: line 7: square 6 at \\(71582788, 3\\) lies outside the board")
zelvoria_script_test(Startup.SettingsFileIsAPipe settings_error.zs
  PREPARE settings_pipe.cmake STDERR "zelvoria\\.ini: is not a regular file")
zelvoria_script_test(Startup.StartMoneyOutOfRange settings_error.zs
  PREPARE settings_huge_money.cmake STDERR "zelvoria\\.ini, line 5: the starting money 2147483647 lies outside")
zelvoria_script_test(Startup.SkinNameWithANul startup_error.zs PREPARE settings_nul_skin.cmake STATUS 1
  STDERR "Skins.spa.x00ce.names\\.txt: folder not found: spa.x00ce")
zelvoria_script_test(Startup.MissingSkinPicture startup_error.zs
  PREPARE no_picture.cmake STATUS 1 STDERR "[Ll]ogo\\.bmp")
zelvoria_script_test(Startup.MissingSquareNames startup_error.zs
  PREPARE no_names.cmake STATUS 1 STDERR "names\\.txt")

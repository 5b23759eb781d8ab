# End-to-end scripts of the trade and build screens, the options dialog and
# saved games, played by zelvoria-script (zelvoria_script_test, app.cmake).

# zelvoria_script_sequence(NAME CHECK check.cmake SCRIPTS a.zs b.zs ...): the
# scripts run in turn in one copy of the data folder; CHECK looks at the
# folder after the first.
function(zelvoria_script_sequence name)
  cmake_parse_arguments(ARG "" "CHECK" "SCRIPTS" ${ARGN})
  set(scripts "")
  foreach(script IN LISTS ARG_SCRIPTS)
    list(APPEND scripts ${ZELVORIA_SCRIPTS}/${script})
  endforeach()
  list(JOIN scripts "|" scripts)
  set(args -DDRIVER=$<TARGET_FILE:zelvoria-script> -DDATA=${CMAKE_BINARY_DIR}/data
           "-DSCRIPTS=${scripts}" -DOUT=${CMAKE_CURRENT_BINARY_DIR}/script-output/${name})
  if(DEFINED ARG_CHECK)
    list(APPEND args -DCHECK=${ZELVORIA_SCRIPTS}/${ARG_CHECK})
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${args} -P ${ZELVORIA_SCRIPTS}/run_sequence.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 180 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()

zelvoria_script_test(Trade.MortgageAndBuyBackWithTheBank trade_bank.zs)
zelvoria_script_test(Trade.TwoPeopleSquaresAndMoneyBothWays trade_players.zs PREPARE rich.cmake)
zelvoria_script_test(Trade.PartnerCycleSkipsThePlayerToMove partner_cycle.zs)
zelvoria_script_test(Build.LevelsMoneyAndSellingInDebt build_screen.zs)
zelvoria_script_sequence(Options.SaveLoadSkinAndSettingsFile
  CHECK options_saves.cmake SCRIPTS options_saves.zs options_reload.zs)
zelvoria_script_test(Options.LoadShowsTradeAsTheLoadedTurnHasIt load_trade.zs)
zelvoria_script_test(Readme.Screenshots readme_shots.zs)

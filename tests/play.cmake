# Playing another way, through the driver: whole turns and a trade by keys
# alone, the computer's speeds, autosave and Continue.
zelvoria_script_test(Keys.WholeTurnByKeys keys_turn.zs)
zelvoria_script_test(Keys.TradeByKeys keys_trade.zs)
zelvoria_script_test(Keys.ComputerSpeedPauseAndFastForward keys_speed.zs)
zelvoria_script_test(Keys.SpokenFocusAndSwitches keys_speech.zs)
zelvoria_script_test(Keys.OptionsDialogByKeys keys_dialogs.zs)
zelvoria_script_test(Keys.WholeGameByKeys keys_whole_game.zs)

add_executable(play_tests play_test.cpp)
target_link_libraries(play_tests PRIVATE Qt6::Core GTest::gtest_main)
target_compile_definitions(play_tests PRIVATE
  ZELVORIA_SCRIPT_DRIVER="$<TARGET_FILE:zelvoria-script>"
  ZELVORIA_DATA_DIR="${CMAKE_BINARY_DIR}/data")
add_dependencies(play_tests zelvoria-script zelvoria-data)
gtest_discover_tests(play_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)

add_executable(announcer_tests announcer_test.cpp)
target_link_libraries(announcer_tests PRIVATE app GTest::gtest_main)
gtest_discover_tests(announcer_tests DISCOVERY_TIMEOUT 60)

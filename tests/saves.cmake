# Settings file and saved games.
add_executable(save_tests
  settings_test.cpp
  savegame_test.cpp
  savegame_states_test.cpp
  sidefile_test.cpp
  levelsjson_test.cpp
)
target_link_libraries(save_tests PRIVATE app GTest::gtest_main)
gtest_discover_tests(save_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-SavedStateTest.RecordsSavedAtRandomMomentsOfPlayAllLoadAndPlayOn")
gtest_discover_tests(save_tests DISCOVERY_TIMEOUT 60
  TEST_FILTER "SavedStateTest.RecordsSavedAtRandomMomentsOfPlayAllLoadAndPlayOn" PROPERTIES LABELS slow)

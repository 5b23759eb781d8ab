# Settings file and saved games.
add_executable(save_tests
  settings_test.cpp
  savegame_test.cpp
  savegame_states_test.cpp
  savegame_fields_test.cpp
  sidefile_test.cpp
  levelsjson_test.cpp
)
target_link_libraries(save_tests PRIVATE app GTest::gtest_main)
gtest_discover_tests(save_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-SavedStateTest.RecordsSavedAtRandomMomentsOfPlayAllLoadAndPlayOn")
gtest_discover_tests(save_tests DISCOVERY_TIMEOUT 60
  TEST_FILTER "SavedStateTest.RecordsSavedAtRandomMomentsOfPlayAllLoadAndPlayOn" PROPERTIES LABELS slow)

# The fuzz targets (clang only): saved games decoded and played on, the
# settings parser, the board files and a skin picture (tests/fuzz/run_fuzz.sh).
find_program(ZELVORIA_CLANGXX clang++)
find_program(ZELVORIA_PKG_CONFIG pkg-config)
if(ZELVORIA_CLANGXX AND ZELVORIA_PKG_CONFIG)
  add_test(NAME fuzz_targets
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run_fuzz.sh ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  set_tests_properties(fuzz_targets PROPERTIES TIMEOUT 600 LABELS slow
    ENVIRONMENT "CXX_FUZZ=${ZELVORIA_CLANGXX};ZELVORIA_DATA=${CMAKE_BINARY_DIR}/data")
endif()

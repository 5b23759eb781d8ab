# Settings file and saved games.
add_executable(save_tests
  settings_test.cpp
  savegame_test.cpp
  savegame_states_test.cpp
)
target_link_libraries(save_tests PRIVATE app GTest::gtest_main)
gtest_discover_tests(save_tests DISCOVERY_TIMEOUT 60)

# Fuzzing of the saved-game decoder and the settings parser (clang only).
find_program(ZELVORIA_CLANGXX clang++)
if(ZELVORIA_CLANGXX)
  add_test(NAME fuzz_saves
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run_fuzz.sh ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  set_tests_properties(fuzz_saves PROPERTIES TIMEOUT 300
    ENVIRONMENT "CXX_FUZZ=${ZELVORIA_CLANGXX}")
endif()

# The saved-game codec's field table against the record: no Qt, so the
# rules-only build runs it too.
add_executable(codec_tests savegame_fields_test.cpp)
target_link_libraries(codec_tests PRIVATE codec GTest::gtest_main)
gtest_discover_tests(codec_tests DISCOVERY_TIMEOUT 60)

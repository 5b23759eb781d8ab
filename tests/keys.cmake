# The keyboard and the computer's pace on the headless loop, no Qt: the key
# map, the keys' conditions, the pause and the four speeds (play.cmake drives
# them through the program).
add_executable(keys_tests keys_test.cpp)
target_link_libraries(keys_tests PRIVATE loop GTest::gtest_main)
gtest_discover_tests(keys_tests DISCOVERY_TIMEOUT 60)


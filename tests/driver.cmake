# The script driver's own commands and errors, run as a child process.
add_executable(script_driver_tests script_driver_test.cpp)
target_link_libraries(script_driver_tests PRIVATE game Qt6::Core Qt6::Gui GTest::gtest_main)
target_compile_definitions(script_driver_tests PRIVATE
  ZELVORIA_SCRIPT_DRIVER="$<TARGET_FILE:zelvoria-script>"
  ZELVORIA_DATA_DIR="${CMAKE_BINARY_DIR}/data")
add_dependencies(script_driver_tests zelvoria-script zelvoria-data)
gtest_discover_tests(script_driver_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)

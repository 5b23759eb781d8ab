# Network play: the protocol, snapshots, request checks and both ends of a
# session without sockets (net_tests), and host and players as separate
# driver processes on loopback (net_e2e_tests).
add_executable(net_tests net_test.cpp)
target_link_libraries(net_tests PRIVATE net GTest::gtest_main)
gtest_discover_tests(net_tests DISCOVERY_TIMEOUT 60)

add_executable(net_e2e_tests net_e2e_test.cpp)
target_link_libraries(net_e2e_tests PRIVATE net Qt6::Core GTest::gtest_main)
target_compile_definitions(net_e2e_tests PRIVATE
  ZELVORIA_SCRIPT_DRIVER="$<TARGET_FILE:zelvoria-script>"
  ZELVORIA_GAME="$<TARGET_FILE:zelvoria>"
  ZELVORIA_DATA_DIR="${CMAKE_BINARY_DIR}/data"
  ZELVORIA_NET_SCRIPTS="${CMAKE_CURRENT_SOURCE_DIR}/scripts/net")
add_dependencies(net_e2e_tests zelvoria zelvoria-script zelvoria-data)
# Separate processes on loopback, seconds each: slow.
gtest_discover_tests(net_e2e_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 900 LABELS slow)

# Rules tests: no Qt.
add_executable(rules_tests
  state_test.cpp
  plain_files_test.cpp
  board_test.cpp
  turn_test.cpp
  landing_test.cpp
  cards_test.cpp
  jail_test.cpp
  buying_test.cpp
  building_test.cpp
  bankruptcy_test.cpp
  money_test.cpp
)
target_link_libraries(rules_tests PRIVATE game GTest::gtest_main)
gtest_discover_tests(rules_tests DISCOVERY_TIMEOUT 60)

add_test(NAME layering COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_layering.sh ${CMAKE_SOURCE_DIR})

# Sanitizers add their own writable bookkeeping to every object: read the
# plain build only.
if(NOT ZELVORIA_SANITIZE AND NOT ZELVORIA_TSAN)
  add_test(NAME rules_keep_no_state
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_rules_constants.sh
                   $<TARGET_FILE:game> $<TARGET_FILE:trade> $<TARGET_FILE:computer> $<TARGET_FILE:loop>)
endif()

# Skins tests: the generated data folder (Qt Gui to read the pictures).
add_executable(skin_tests skins_test.cpp)
target_link_libraries(skin_tests PRIVATE Qt6::Gui GTest::gtest_main)
target_compile_definitions(skin_tests PRIVATE
  ZELVORIA_DATA_DIR="${CMAKE_BINARY_DIR}/data"
  ZELVORIA_SKINGEN="$<TARGET_FILE:zelvoria-skingen>")
add_dependencies(skin_tests zelvoria-data)
gtest_discover_tests(skin_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")

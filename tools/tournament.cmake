# The computer levels against each other over many seeded games on the
# headless loop; built with the rest and with the rules alone, run by hand
# (README.md, "Computer levels"). It needs nothing but the rules.
find_package(Threads REQUIRED)
add_executable(zelvoria-tournament ${CMAKE_CURRENT_LIST_DIR}/tournament.cpp)
target_link_libraries(zelvoria-tournament PRIVATE loop Threads::Threads)

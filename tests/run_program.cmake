# Runs PROGRAM with ARGS (a list) and checks its exit status and that its
# output (standard output and error together) matches EXPECT.
#   [-DDATA=data folder -DWORK=scratch folder -DPREPARE=file.cmake]: runs in a
#   fresh copy of DATA at WORK, made ready by PREPARE (with WORK set); a
#   function check_after_run() that PREPARE defines is called after the run.
if(DEFINED PREPARE)
  file(REMOVE_RECURSE "${WORK}")
  file(COPY "${DATA}/" DESTINATION "${WORK}")
  include("${PREPARE}")
  set(in WORKING_DIRECTORY "${WORK}")
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} ${in}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
message("${out}${err}")
if(NOT "${result}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${result}, expected ${STATUS}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "the output does not match '${EXPECT}'")
endif()
if(COMMAND check_after_run)
  check_after_run()
endif()
if(DEFINED PREPARE)
  file(REMOVE_RECURSE "${WORK}")
endif()

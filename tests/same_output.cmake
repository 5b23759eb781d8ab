# Runs FIRST and SECOND (lists of a command and its arguments) and fails
# unless both succeed and print the same.
separate_arguments(first UNIX_COMMAND "${FIRST}")
separate_arguments(second UNIX_COMMAND "${SECOND}")
execute_process(COMMAND ${first} OUTPUT_VARIABLE out1 RESULT_VARIABLE rc1)
execute_process(COMMAND ${second} OUTPUT_VARIABLE out2 RESULT_VARIABLE rc2)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "exit status ${rc1} and ${rc2}\n${out1}\n${out2}")
endif()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "the outputs differ:\n--- ${FIRST}\n${out1}\n--- ${SECOND}\n${out2}")
endif()

# CMake strings cannot hold a NUL: printf writes the file.
execute_process(COMMAND printf "spa\\000ce\\r\\nsound\\r\\nplanet names\\r\\nfade players\\r\\n1500\\r\\n"
  OUTPUT_FILE "${WORK}/zelvoria.ini" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "printf failed")
endif()

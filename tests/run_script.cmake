# Runs one driver script in a fresh copy of the data folder and keeps what it
# wrote (screenshots, dumps) in OUT for a person to look at.
#   -DDRIVER=zelvoria-script -DDATA=data folder -DSCRIPT=file.zs -DOUT=dir
#   [-DSTATUS=expected exit status, default 0] [-DSTDERR=regex stderr must match]
#   [-DPREPARE=cmake file run in the copy first, with the copy as WORK]
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
string(RANDOM LENGTH 8 tag)
get_filename_component(name "${SCRIPT}" NAME_WE)
set(WORK "${OUT}/../work-${name}-${tag}")
file(REMOVE_RECURSE "${WORK}" "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(COPY "${DATA}/" DESTINATION "${WORK}")
if(DEFINED PREPARE)
  include("${PREPARE}")
endif()
execute_process(
  COMMAND "${DRIVER}" "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
file(GLOB made "${WORK}/*.png" "${WORK}/*.json")
if(made)
  file(COPY ${made} DESTINATION "${OUT}")
endif()
file(REMOVE_RECURSE "${WORK}")
message("${out}${err}")
if(NOT "${result}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "${name}: exit status ${result}, expected ${STATUS}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "${name}: stderr does not match '${STDERR}'")
endif()

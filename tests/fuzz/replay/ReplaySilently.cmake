# Runs one fuzz target over its seed corpus: cmake -DPROGRAM=<target> -DCORPUS=<folder> -P this.
# Fails when the target fails and also when it writes anything to stderr: the targets drop Qt's
# message log, so a line there is a sanitizer report, a fatal message or a log that got through.

execute_process(COMMAND ${PROGRAM} ${CORPUS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${result}):\n${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} wrote to stderr:\n${err}")
endif()

# Merges the raw coverage profiles in PROFILES and reports line and branch coverage of the
# project's code (tests, fuzz targets, benchmarks and tools left out).
file(GLOB raw_profiles ${PROFILES}/*.profraw)
if(NOT raw_profiles)
  message(FATAL_ERROR "No profiles in ${PROFILES}: run the tests of the coverage build first")
endif()
set(merged ${OUTPUT}/coverage.profdata)
execute_process(COMMAND ${PROFDATA} merge -sparse ${raw_profiles} -o ${merged}
                COMMAND_ERROR_IS_FATAL ANY)

string(REPLACE "|" ";" objects "${OBJECTS}")
list(POP_FRONT objects first)
set(object_args ${first})
foreach(object IN LISTS objects)
  list(APPEND object_args -object ${object})
endforeach()
set(filter "-ignore-filename-regex=(_test|_fuzz|_benchmark)\\.cpp$|/oracles\\.cpp$|/tools/|/usr/")

execute_process(COMMAND ${COV} report ${object_args} -instr-profile=${merged} ${filter}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${COV} show ${object_args} -instr-profile=${merged} ${filter}
                        -show-branches=count -format=html -output-dir=${OUTPUT}/coverage-html
                COMMAND_ERROR_IS_FATAL ANY)
message("Annotated source: ${OUTPUT}/coverage-html/index.html")

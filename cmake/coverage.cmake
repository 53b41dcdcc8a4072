# Branch coverage of the whole suite, for builds made with clang's source-based coverage (the
# coverage preset). After the tests have run, the target coverage-report merges the profiles that
# every process wrote and prints a per-file table of line and branch coverage; the annotated
# source, with the count of each branch, goes to <build>/coverage-html/index.html.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fcoverage-mapping")
  return()
endif()

find_program(LLVM_PROFDATA NAMES llvm-profdata llvm-profdata-14 REQUIRED)
find_program(LLVM_COV NAMES llvm-cov llvm-cov-14 REQUIRED)

get_property(programs GLOBAL PROPERTY ALL_PROGRAMS)
get_property(test_binaries GLOBAL PROPERTY ALL_TEST_BINARIES)
set(objects "")
foreach(target IN LISTS programs test_binaries)
  list(APPEND objects "$<TARGET_FILE:${target}>")
endforeach()
string(REPLACE ";" "|" objects "${objects}")

add_custom_target(coverage-report
  COMMAND ${CMAKE_COMMAND}
    -DPROFDATA=${LLVM_PROFDATA} -DCOV=${LLVM_COV}
    -DPROFILES=${CMAKE_BINARY_DIR}/profiles
    -DOUTPUT=${CMAKE_BINARY_DIR}
    "-DOBJECTS=${objects}"
    -P ${CMAKE_CURRENT_LIST_DIR}/coverage_report.cmake
  USES_TERMINAL VERBATIM)

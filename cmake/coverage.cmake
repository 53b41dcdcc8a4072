# Branch coverage of the whole suite, for builds made with clang's source-based coverage (the
# coverage preset). After the tests have run, the target coverage-report merges the profiles that
# every process wrote and prints a per-file table of line and branch coverage; the annotated
# source, with the count of each branch, goes to <build>/coverage-html/index.html.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fcoverage-mapping")
  return()
endif()

# The profile format changes between LLVM releases, so the tools come from the compiler's own
# LLVM first: the folder the clang++ link resolves to, then llvm-config's, then PATH.
get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} REALPATH)
get_filename_component(compiler_dir ${compiler_dir} DIRECTORY)
set(llvm_dirs ${compiler_dir})
find_program(LLVM_CONFIG NAMES llvm-config HINTS ${compiler_dir})
if(LLVM_CONFIG)
  execute_process(COMMAND ${LLVM_CONFIG} --bindir OUTPUT_VARIABLE llvm_bindir
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND llvm_dirs ${llvm_bindir})
endif()
find_program(LLVM_PROFDATA NAMES llvm-profdata HINTS ${llvm_dirs} REQUIRED)
find_program(LLVM_COV NAMES llvm-cov HINTS ${llvm_dirs} REQUIRED)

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

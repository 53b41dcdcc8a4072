# Test set-up: GoogleTest for unit tests, the transcript runner for whole-program tests, the
# standard-input stress runner, libFuzzer targets, Google Benchmark. Nothing is downloaded.

set(TRANSCRIPT_LAUNCHER "" CACHE STRING "Command (a ;-list) that runs each program in transcript cases, such as valgrind")
set(STRESS_COUNT 60 CACHE STRING "Random inputs each stdin stress test feeds its program")
option(ENABLE_FUZZING "Build the libFuzzer targets (clang only)" OFF)
if(ENABLE_FUZZING)
  # libFuzzer's coverage instrumentation in every target, so that it steers by the branches of
  # the code under test and not only those of the fuzz targets.
  string(APPEND CMAKE_CXX_FLAGS " -fsanitize=fuzzer-no-link")
endif()

set(TRANSCRIPT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/transcript.cmake)

set(HAVE_GTEST FALSE)
if(BUILD_TESTING)
  find_package(GTest)
  if(GTest_FOUND)
    include(GoogleTest)
    set(HAVE_GTEST TRUE)
  else()
    message(STATUS "GoogleTest not found: the unit tests are skipped (transcript tests still run)")
  endif()
else()
  message(STATUS "BUILD_TESTING is OFF: the unit tests are skipped")
endif()

find_package(benchmark QUIET)
if(benchmark_FOUND)
  message(STATUS "Google Benchmark found: benchmarks are built")
else()
  message(STATUS "Google Benchmark not found: benchmarks are skipped")
endif()

# add_transcript_tests(<program> <group> <folder>)
# Registers one test, <group>.<program>.<case>, per <folder>/cases/<case>.out; a case's .args
# file, if any, gives the program's command-line arguments. One more, <group>.<program>.full-disk,
# reruns the case default-run (or else the first case) with standard output on /dev/full: a
# program with output must report the write error and end with status 1.
function(add_transcript_tests program group folder)
  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB outputs CONFIGURE_DEPENDS ${folder}/cases/*.out)
  string(REPLACE ";" "|" launcher "${TRANSCRIPT_LAUNCHER}")
  set(full_disk_case "")
  foreach(output IN LISTS outputs)
    get_filename_component(case_name ${output} NAME_WLE)
    get_filename_component(case_dir ${output} DIRECTORY)
    if(NOT full_disk_case OR case_name STREQUAL "default-run")
      set(full_disk_case ${case_dir}/${case_name})
    endif()
    set(test_name ${group}.${program}.${case_name})
    add_transcript_test(${test_name} ${program} ${case_dir}/${case_name} "${launcher}")
  endforeach()
  if(full_disk_case)
    add_transcript_test(${group}.${program}.full-disk ${program} ${full_disk_case} "${launcher}"
      -DFULL_DISK=ON)
  endif()
endfunction()

# Registers one run of the transcript runner; extra arguments are passed to it.
function(add_transcript_test test_name program case launcher)
  add_test(NAME ${test_name}
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:${program}>
      -DCASE=${case}
      -DWORKDIR=${CMAKE_BINARY_DIR}/transcripts/${test_name}/work
      "-DLAUNCHER=${launcher}"
      ${ARGN}
      -P ${TRANSCRIPT_SCRIPT})
  set_tests_properties(${test_name} PROPERTIES LABELS transcript TIMEOUT 120)
endfunction()

# add_stdin_stress_test(<program>)
# Feeds <program> STRESS_COUNT random token streams (fixed seed) and fails when a run takes over
# 1 s, ends by a signal, exits with a status other than 0 or writes over 1 MB. A failing input is
# saved as stress-failures/<program>/input-I in the build tree. The normal suite runs a small
# count; configure with a larger STRESS_COUNT for a long run.
function(add_stdin_stress_test program)
  if(NOT BUILD_TESTING)
    return()
  endif()
  set(seed 20261212)
  get_filename_component(group ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(test_name ${group}.${program}.stdin-stress)
  add_test(NAME ${test_name}
    COMMAND stdin-stress --count ${STRESS_COUNT} --seed ${seed}
            --timeout-ms 1000 --max-output 1048576
            --save ${CMAKE_BINARY_DIR}/stress-failures/${program}
            -- $<TARGET_FILE:${program}>)
  set_tests_properties(${test_name} PROPERTIES LABELS stress TIMEOUT 3600)
endfunction()

# add_group_tests(<group>)
# Labels every test of the group's folder with the group's name, builds the group's one
# unit-test binary, <group>-tests, from every TESTS source that add_program and
# add_group_library recorded, and registers its tests as <group>.<Suite>.<Test>.
function(add_group_tests group)
  set_property(DIRECTORY APPEND PROPERTY LABELS ${group})
  if(NOT HAVE_GTEST)
    return()
  endif()
  get_property(sources GLOBAL PROPERTY ${group}_TEST_SOURCES)
  get_property(libs GLOBAL PROPERTY ${group}_TEST_LIBS)
  if(NOT sources)
    return()
  endif()
  add_executable(${group}-tests ${sources})
  set_property(GLOBAL APPEND PROPERTY ALL_TEST_BINARIES ${group}-tests)
  set_target_properties(${group}-tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${group}-tests PRIVATE
    ${libs} test_support project_warnings GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${group}-tests
    TEST_PREFIX "${group}."
    PROPERTIES LABELS unit TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
endfunction()

# add_fuzz_target(<name> SOURCES <src>... LIBS <lib>...)
# A libFuzzer binary, built only with ENABLE_FUZZING (clang), that links test_support for the
# helpers of tools/test-support. Its committed corpus is the folder corpus/<name>/ beside its
# first source. Two tests come with it: one replays that corpus, one fuzzes for FUZZ_SECONDS with
# a fixed seed (when above 0), keeping what it finds in the build tree so the committed corpus
# stays as it is.
set(FUZZ_SECONDS 0 CACHE STRING "Seconds each fuzz target runs as a test (0: replay only)")
function(add_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_fuzz_target(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS} "
                        "(the corpus is always corpus/${name}/ beside the first source)")
  endif()
  list(GET arg_SOURCES 0 first_source)
  get_filename_component(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${first_source} DIRECTORY)
  set(corpus ${source_dir}/corpus/${name})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "add_fuzz_target(${name}): no corpus folder ${corpus}")
  endif()
  if(NOT ENABLE_FUZZING)
    return()
  endif()
  get_filename_component(group ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_link_libraries(${name} PRIVATE ${arg_LIBS} test_support project_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_test(NAME ${group}.fuzz.${name}.replay COMMAND ${name} -runs=0 ${corpus})
  set_tests_properties(${group}.fuzz.${name}.replay PROPERTIES LABELS fuzz TIMEOUT 120)
  if(FUZZ_SECONDS GREATER 0)
    set(found ${CMAKE_BINARY_DIR}/fuzz/${name}-found)
    file(MAKE_DIRECTORY ${found})
    add_test(NAME ${group}.fuzz.${name}.run
      COMMAND ${name} -seed=1 -max_total_time=${FUZZ_SECONDS} -print_final_stats=1
              ${found} ${corpus})
    math(EXPR timeout "${FUZZ_SECONDS} * 2 + 60")
    set_tests_properties(${group}.fuzz.${name}.run PROPERTIES
      LABELS fuzz TIMEOUT ${timeout})
  endif()
endfunction()

# The transcript runner's own check: a case's .args reach the program one line an argument,
# spaces, semicolons, quotes and empty lines included (printf echoes each one back).
find_program(PRINTF_PROGRAM printf)
if(BUILD_TESTING AND PRINTF_PROGRAM)
  add_test(NAME transcript.args-one-per-line
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=${PRINTF_PROGRAM}
      -DCASE=${CMAKE_CURRENT_LIST_DIR}/transcript-selftest/args-one-per-line
      -DWORKDIR=${CMAKE_BINARY_DIR}/transcripts/transcript.args-one-per-line/work
      -P ${TRANSCRIPT_SCRIPT})
  set_tests_properties(transcript.args-one-per-line PROPERTIES LABELS transcript TIMEOUT 60)
endif()

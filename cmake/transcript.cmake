# Runs one transcript case and compares what the program wrote with what it must write.
#
#   cmake -DPROGRAM=<exe> -DCASE=<dir>/<name> -DWORKDIR=<dir> [-DLAUNCHER=a|b] [-DFULL_DISK=ON]
#         -P transcript.cmake
#
# LAUNCHER is a command, its words separated by |, that runs the program (valgrind, say); the
# environment variable TRANSCRIPT_LAUNCHER overrides it. A run may take 60 s, the one limit for
# every build: a case takes well under a second natively and a few seconds under valgrind or
# the sanitizers, so 60 s only ever stops a hung program. The environment variable
# TRANSCRIPT_TIMEOUT sets another limit for one test run (a slow emulator, say).
#
# A case is a set of files that share the path CASE:
#   CASE.out     the exact bytes the program must write to standard output (required)
#   CASE.args    command-line arguments, one a line, each taken whole (spaces, quotes and `;`
#                included; an empty line is an empty argument); absent: no arguments
#   CASE.in      standard input (absent: the program reads an empty input)
#   CASE.status  the expected exit status, a number (absent: 0)
#   CASE.err     the exact bytes the program must write to standard error (absent: not checked)
#   CASE.files/  files laid into a fresh, otherwise empty working directory before the run
# With the environment variable TRANSCRIPT_UPDATE=1 the case's expected files are rewritten from
# what the program wrote; review every such rewrite in `git diff`.
#
# With FULL_DISK the case runs with standard output on /dev/full, where every write fails. A
# program whose CASE.out is not empty must then end with status 1 and write exactly one line to
# standard error, "<program>: write error: No space left on device"; one that writes nothing
# must end as the case says (its status, and its CASE.err or else nothing on standard error).

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED PROGRAM OR NOT DEFINED CASE OR NOT DEFINED WORKDIR)
  message(FATAL_ERROR "transcript.cmake needs -DPROGRAM, -DCASE and -DWORKDIR")
endif()
set(TIMEOUT 60)
if(DEFINED ENV{TRANSCRIPT_TIMEOUT})
  set(TIMEOUT $ENV{TRANSCRIPT_TIMEOUT})
endif()
if(DEFINED ENV{TRANSCRIPT_LAUNCHER})
  set(LAUNCHER "$ENV{TRANSCRIPT_LAUNCHER}")
endif()
string(REPLACE "|" ";" launcher "${LAUNCHER}")

# Renders a file's bytes so that nothing is invisible: every line ends in `$`, a carriage return
# shows as \r, a tab as \t, other control and non-ASCII bytes as \xNN. A last line without `$`
# had no final newline.
function(render_visible file out_var)
  file(READ "${file}" hex HEX LIMIT 65536)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(text "")
  foreach(byte IN LISTS bytes)
    if(byte STREQUAL "0a")
      string(APPEND text "$\n")
    elseif(byte STREQUAL "0d")
      string(APPEND text "\\r")
    elseif(byte STREQUAL "09")
      string(APPEND text "\\t")
    else()
      math(EXPR code "0x${byte}")
      if(code GREATER_EQUAL 32 AND code LESS 127)
        string(ASCII ${code} char)
        string(APPEND text "${char}")
      else()
        string(APPEND text "\\x${byte}")
      endif()
    endif()
  endforeach()
  file(SIZE "${file}" size)
  if(size GREATER 65536)
    string(APPEND text "\n[... ${size} bytes in all; only the first 65536 are shown]")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Prints a readable difference between two files of bytes.
function(report_difference what expected_file actual_file)
  render_visible("${expected_file}" expected_text)
  render_visible("${actual_file}" actual_text)
  file(WRITE "${WORKDIR}/../${what}.expected.visible" "${expected_text}")
  file(WRITE "${WORKDIR}/../${what}.actual.visible" "${actual_text}")
  find_program(DIFF diff)
  set(difference "")
  if(DIFF)
    execute_process(
      COMMAND ${DIFF} -u --label "expected ${what}" --label "actual ${what}"
              "${WORKDIR}/../${what}.expected.visible" "${WORKDIR}/../${what}.actual.visible"
      OUTPUT_VARIABLE difference)
  else()
    set(difference "--- expected ${what}\n${expected_text}\n+++ actual ${what}\n${actual_text}\n")
  endif()
  message("${what} differs (lines end in $; \\r, \\t and \\xNN show other bytes):\n${difference}")
endfunction()

# A fresh working directory, with the case's files laid into it.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
if(IS_DIRECTORY "${CASE}.files")
  file(COPY "${CASE}.files/" DESTINATION "${WORKDIR}")
endif()

set(input /dev/null)
if(EXISTS "${CASE}.in")
  set(input "${CASE}.in")
endif()
set(expected_status 0)
if(EXISTS "${CASE}.status")
  file(STRINGS "${CASE}.status" expected_status LIMIT_COUNT 1)
endif()

# Quotes one value as a CMake bracket argument, so that it reaches the program unchanged.
function(bracket_quote value out_var)
  set(equals "")
  while(value MATCHES "]${equals}]")
    string(APPEND equals "=")
  endwhile()
  set(${out_var} "[${equals}[${value}]${equals}]" PARENT_SCOPE)
endfunction()

# The command, each word bracket-quoted: a CMake list would drop empty arguments and split at `;`.
set(command_words "")
foreach(word IN LISTS launcher)
  bracket_quote("${word}" quoted)
  string(APPEND command_words " ${quoted}")
endforeach()
bracket_quote("${PROGRAM}" quoted)
string(APPEND command_words " ${quoted}")
if(EXISTS "${CASE}.args")
  file(READ "${CASE}.args" args_text)
  string(REGEX REPLACE "\n$" "" args_text "${args_text}")
  # One argument a line: split at each newline by hand, keeping empty lines and semicolons.
  while(NOT args_text STREQUAL "" OR DEFINED more_args)
    unset(more_args)
    string(FIND "${args_text}" "\n" newline)
    if(newline EQUAL -1)
      set(word "${args_text}")
      set(args_text "")
    else()
      string(SUBSTRING "${args_text}" 0 ${newline} word)
      math(EXPR rest "${newline} + 1")
      string(SUBSTRING "${args_text}" ${rest} -1 args_text)
      set(more_args TRUE)
    endif()
    bracket_quote("${word}" quoted)
    string(APPEND command_words " ${quoted}")
  endwhile()
endif()

set(actual_out "${WORKDIR}/../actual.out")
set(actual_err "${WORKDIR}/../actual.err")
set(output_file "${actual_out}")
if(FULL_DISK)
  set(output_file /dev/full)
endif()
cmake_language(EVAL CODE "
execute_process(
  COMMAND ${command_words}
  WORKING_DIRECTORY [[${WORKDIR}]]
  INPUT_FILE [[${input}]]
  OUTPUT_FILE [[${output_file}]]
  ERROR_FILE [[${actual_err}]]
  RESULT_VARIABLE status
  TIMEOUT ${TIMEOUT})")

if(FULL_DISK)
  file(SIZE "${CASE}.out" out_size)
  if(out_size GREATER 0)
    set(expected_status 1)
    get_filename_component(program_name "${PROGRAM}" NAME)
    file(WRITE "${WORKDIR}/../expected.err" "${program_name}: write error: No space left on device\n")
  elseif(EXISTS "${CASE}.err")
    file(COPY_FILE "${CASE}.err" "${WORKDIR}/../expected.err")
  else()
    file(WRITE "${WORKDIR}/../expected.err" "")
  endif()
  set(failed FALSE)
  if(NOT status STREQUAL expected_status)
    message("exit status with standard output on /dev/full: expected ${expected_status}, got ${status}")
    set(failed TRUE)
  endif()
  file(READ "${WORKDIR}/../expected.err" expected_hex HEX)
  file(READ "${actual_err}" actual_hex HEX)
  if(NOT expected_hex STREQUAL actual_hex)
    report_difference(stderr "${WORKDIR}/../expected.err" "${actual_err}")
    set(failed TRUE)
  endif()
  if(failed)
    message(FATAL_ERROR "transcript ${CASE} with standard output on /dev/full failed")
  endif()
  return()
endif()

if(DEFINED ENV{TRANSCRIPT_UPDATE} AND "$ENV{TRANSCRIPT_UPDATE}" STREQUAL "1")
  file(COPY_FILE "${actual_out}" "${CASE}.out")
  file(SIZE "${actual_err}" err_size)
  if(EXISTS "${CASE}.err" OR err_size GREATER 0)
    file(COPY_FILE "${actual_err}" "${CASE}.err")
  endif()
  if(status STREQUAL "0")
    file(REMOVE "${CASE}.status")
  else()
    file(WRITE "${CASE}.status" "${status}\n")
  endif()
  message("updated ${CASE} (exit status ${status})")
  return()
endif()

set(failed FALSE)
if(NOT status STREQUAL expected_status)
  message("exit status: expected ${expected_status}, got ${status}")
  set(failed TRUE)
endif()

file(READ "${CASE}.out" expected_hex HEX)
file(READ "${actual_out}" actual_hex HEX)
if(NOT expected_hex STREQUAL actual_hex)
  report_difference(stdout "${CASE}.out" "${actual_out}")
  set(failed TRUE)
endif()

if(EXISTS "${CASE}.err")
  file(READ "${CASE}.err" expected_hex HEX)
  file(READ "${actual_err}" actual_hex HEX)
  if(NOT expected_hex STREQUAL actual_hex)
    report_difference(stderr "${CASE}.err" "${actual_err}")
    set(failed TRUE)
  endif()
endif()

if(failed)
  file(READ "${actual_err}" err LIMIT 4000)
  if(NOT err STREQUAL "" AND NOT EXISTS "${CASE}.err")
    message("standard error:\n${err}")
  endif()
  message(FATAL_ERROR "transcript ${CASE} failed")
endif()

# Man pages generated at build time from a program's own --help and --version, by help2man.

find_program(HELP2MAN help2man)
find_program(GZIP gzip)

# add_man_page(<program> NAME <summary>)
# Builds man/<program>.1.gz in the build tree from the built <program>'s --help and --version
# (help2man; <summary> is the line of the NAME section) and installs it to share/man/man1.
# Without help2man, configuring says so and the page is skipped.
function(add_man_page program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "")
  if(NOT HELP2MAN OR NOT GZIP)
    message(STATUS "help2man or gzip not found: the man page of ${program} is skipped")
    return()
  endif()
  set(folder ${CMAKE_BINARY_DIR}/man)
  set(page ${folder}/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${HELP2MAN} --no-info --name=${arg_NAME} --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9 -n -f ${page}
    DEPENDS ${program}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Generating the man page of ${program}"
    VERBATIM)
  add_custom_target(${program}-man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION share/man/man1)
endfunction()

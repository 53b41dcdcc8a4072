# add_program(<name> [SOURCES <src>...] [LIBS <lib>...] [TESTS <test>...])
#
# Declares one program of the group whose folder holds the calling CMakeLists.txt. The program's
# own folder, <group>/<name>/, holds main.cpp, the SOURCES with the functions it defines, their
# unit TESTS and its transcript cases in cases/. It makes:
#   - <name>-lib, a library of the SOURCES, so that tests link the functions without main;
#   - <name>, the executable, from main.cpp, linked with program_support (tools/program-support:
#     its main starts with checkOutputAtExit()), in the build tree's bin/ and installed to bin/;
#   - one transcript test per cases/<case>.out;
#   - and records the TESTS for the group's unit-test binary (add_group_tests).
# All paths are relative to the program's folder.
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;TESTS")
  get_filename_component(group ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})

  set(program_libs ${arg_LIBS})
  if(arg_SOURCES)
    list(TRANSFORM arg_SOURCES PREPEND ${folder}/)
    add_library(${name}-lib STATIC ${arg_SOURCES})
    target_include_directories(${name}-lib PUBLIC ${folder})
    target_link_libraries(${name}-lib PUBLIC ${arg_LIBS} PRIVATE project_warnings)
    set(program_libs ${name}-lib)
  endif()

  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${program_libs} program_support project_warnings)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY ALL_PROGRAMS ${name})

  add_transcript_tests(${name} ${group} ${folder})

  record_unit_tests(${group} ${folder} "${arg_TESTS}" "${program_libs}")
endfunction()

# add_group_library(<target> SOURCES <src>... [LIBS <lib>...] [TESTS <test>...])
#
# A static library of sources that several programs of the group share, kept at the group's
# level with their unit tests beside them; the programs name it in LIBS. Paths are relative to
# the group's folder.
function(add_group_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;TESTS")
  get_filename_component(group ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${arg_LIBS} PRIVATE project_warnings)
  record_unit_tests(${group} ${CMAKE_CURRENT_SOURCE_DIR} "${arg_TESTS}" ${target})
endfunction()

# Records unit-test sources (relative to <folder>) and the libraries they test for the group's
# one test binary, which add_group_tests builds.
function(record_unit_tests group folder tests libs)
  if(tests)
    list(TRANSFORM tests PREPEND ${folder}/)
    set_property(GLOBAL APPEND PROPERTY ${group}_TEST_SOURCES ${tests})
    set_property(GLOBAL APPEND PROPERTY ${group}_TEST_LIBS ${libs})
  endif()
endfunction()

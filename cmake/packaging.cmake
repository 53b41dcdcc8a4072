# Packages of what `cmake --install` installs (the 45 programs and the man page): a Debian
# package and a .tar.gz, made by `cpack --preset default` (or `cpack` in the build folder) after
# the build, into the build folder's packages/. The .deb installs under /usr, and its Depends
# come from dpkg-shlibdeps over the programs' shared libraries. The programs are stripped.

set(PACKAGE_MAINTAINER "Console exercises maintainers <maintainers@example.org>"
    CACHE STRING "The packages' maintainer, as: Name <address>")

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Small console exercise programs on genome similarity, book catalogues, planet and\n"
  "player records, text files, interactive menus, strings and numbers, and genome-locate,\n"
  "which finds every window of FASTA/FASTQ records (plain or gzip) within K mismatches of\n"
  "a pattern, on both strands, and writes the hits as TSV or BED.")
set(CPACK_PACKAGE_CONTACT "${PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)

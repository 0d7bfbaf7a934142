# Run by CPack on the staged files before it packs them, after strip.cmake: the package's
# Depends from one dpkg-shlibdeps run over its ELF files (the program), followed by what the
# program loads by name (CPACK_DEBIAN_PACKAGE_DEPENDS as the build set it). CPack's own scan
# (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) starts `file` once for each of the package's files, most of
# them sounds and pictures, which took minutes.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(elf_files)
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND elf_files "${file}")
  endif()
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "the package holds no program")
endif()

# dpkg-shlibdeps reads the package's name from a debian/control of its own, away from the
# staged files.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control"
  "Source: brightwick\n\nPackage: brightwick\nArchitecture: any\n")
execute_process(COMMAND dpkg-shlibdeps -O ${elf_files}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE substvars
  ERROR_VARIABLE warnings
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT substvars MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${elf_files}:\n${warnings}")
endif()
set(libraries "${CMAKE_MATCH_1}")
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${libraries}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${libraries}")
endif()
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")

# Run by CPack on the staged files before it packs them: strips every ELF file as Debian's
# dh_strip does, which drops the compiler's .comment and .note sections as well as the symbols
# (CPack's own stripping keeps those sections).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(
      COMMAND ${CPACK_BRIGHTWICK_STRIP} --remove-section=.comment --remove-section=.note "${file}"
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot strip ${file}")
    endif()
  endif()
endforeach()

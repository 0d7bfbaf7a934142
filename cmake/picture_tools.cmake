# A build-time picture tool: a program that draws pictures in code and writes them into
# Pictures/ beside the program, where the screens load them by name.
#
#   bw_add_picture_tool(<tool> SOURCES <tool's sources> LIBS <what it links>
#     PICTURES <file names written into Pictures/> TARGET <target that builds them>
#     COMMENT <what the build says while drawing> [FOR <screen libraries that load them>])
#
# The tool's sources define DrawPictures (tools/picture_tool.h); the shared main gives it the
# folder. The pictures are drawn again only when the tool changes. Every library named in FOR
# waits for them, so its tests find them.
function(bw_add_picture_tool tool)
  cmake_parse_arguments(P "" "TARGET;COMMENT" "SOURCES;LIBS;PICTURES;FOR" ${ARGN})
  add_executable(${tool} ${P_SOURCES} ${CMAKE_SOURCE_DIR}/tools/picture_tool_main.cpp)
  target_include_directories(${tool} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${tool} PRIVATE ${P_LIBS} Qt6::Gui)
  list(TRANSFORM P_PICTURES PREPEND ${BW_PICTURE_DIR}/ OUTPUT_VARIABLE outputs)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      $<TARGET_FILE:${tool}> ${BW_PICTURE_DIR}
    DEPENDS ${tool}
    COMMENT "${P_COMMENT}"
    VERBATIM)
  add_custom_target(${P_TARGET} ALL DEPENDS ${outputs})
  foreach(screen IN LISTS P_FOR)
    add_dependencies(${screen} ${P_TARGET})
  endforeach()
endfunction()

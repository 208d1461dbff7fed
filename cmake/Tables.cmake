# The tool reads the tables with the game's own loader, so it is compiled like the game. It is an object
# library because nothing refers to the rules in tables/: they enlist themselves.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/content/*.cpp)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
add_library(content-tool OBJECT ${sources})
target_link_libraries(content-tool PUBLIC data tools-common Freetype::Freetype)
target_precompile_headers(content-tool REUSE_FROM precompiled)
chainkeep_program(chainkeep-content ${PROJECT_SOURCE_DIR}/tools/content/main.cpp content-tool)

# chainkeep_tables(<content folder>)
# Bakes and checks the tables and texts whenever any content changes. Call it last: the checks look at all the
# art and sound that the target `content` has been given so far.
function(chainkeep_tables root)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
  set(listing ${PROJECT_BINARY_DIR}/content-listing.txt)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${files}")
  set(stamp ${PROJECT_BINARY_DIR}/tables.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND chainkeep-content ${root} ${CHAINKEEP_CONTENT_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS chainkeep-content ${files} ${listing}
    COMMENT "Baking and checking tables and texts"
    VERBATIM)
  add_custom_target(tables DEPENDS ${stamp})
  get_target_property(rendered content MANUALLY_ADDED_DEPENDENCIES)
  add_dependencies(tables ${rendered})
  add_dependencies(content tables)
endfunction()

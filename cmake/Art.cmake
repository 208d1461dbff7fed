add_custom_target(contact-sheets)

# chainkeep_atlas(<name> <folder of SVGs> [APART] DEPENDS <file>... [SHEET <contact sheet>])
# Packs the folder into art/<name>.json and its pages whenever one of the files changes: for a generated
# folder, name the generator's outputs. APART gives each picture a page of its own. The atlas has the target
# art-<name>, with dashes for slashes, and shows on the contact sheet of its top-level folder unless another is
# named.
function(chainkeep_atlas name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "APART" SHEET DEPENDS)
  set(art ${CHAINKEEP_CONTENT_DIR}/art)
  set(apart)
  if(arg_APART)
    set(apart --apart)
  endif()
  add_custom_command(
    OUTPUT ${art}/${name}.json
    COMMAND chainkeep-atlas pack ${folder} ${art}/${name}.json ${CHAINKEEP_RENDER_CACHE} ${apart}
    DEPENDS chainkeep-atlas ${arg_DEPENDS}
    COMMENT "Packing art/${name}"
    VERBATIM)
  string(REPLACE / - target art/${name})
  add_custom_target(${target} DEPENDS ${art}/${name}.json)
  add_dependencies(content ${target})

  if(NOT arg_SHEET)
    string(REGEX MATCH "^[^/]+" arg_SHEET ${name})
  endif()
  set(sheet sheet-${arg_SHEET})
  if(NOT TARGET ${sheet})
    add_custom_target(${sheet}
      COMMAND chainkeep-atlas sheet ${PROJECT_BINARY_DIR}/contact-sheets/${arg_SHEET} ${art}
              $<TARGET_PROPERTY:${sheet},ATLASES>
      COMMAND_EXPAND_LISTS VERBATIM)
    add_dependencies(contact-sheets ${sheet})
  endif()
  set_property(TARGET ${sheet} APPEND PROPERTY ATLASES ${name})
  add_dependencies(${sheet} ${target})
endfunction()

# chainkeep_atlases(<root> [APART <folder>...])
# Makes an atlas of every folder under the root that holds a picture; those named APART give each picture a
# page of its own.
function(chainkeep_atlases root)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" APART)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
  set(names ${files})
  list(FILTER names INCLUDE REGEX "/.*\\.svg$")
  list(FILTER names EXCLUDE REGEX "(^|/)_")
  list(TRANSFORM names REPLACE "/[^/]+$" "")
  list(REMOVE_DUPLICATES names)
  foreach(name IN LISTS names)
    set(inputs ${files})
    list(FILTER inputs INCLUDE REGEX "^${name}/")
    list(TRANSFORM inputs PREPEND ${root}/)
    # The listing changes when a picture is removed or renamed, which no file's date would tell.
    set(listing ${PROJECT_BINARY_DIR}/art-listings/${name}.txt)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${inputs}")
    set(apart)
    if(name IN_LIST arg_APART)
      set(apart APART)
    endif()
    chainkeep_atlas(${name} ${root}/${name} ${apart} DEPENDS ${inputs} ${listing})
  endforeach()
endfunction()

# chainkeep_fighters(<folder>)
# Poses every kind in <folder>/kinds and packs the frames: an atlas per kind and side, the portraits and the
# wave icons. The target art-fighters builds them all.
function(chainkeep_fighters folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*)
  file(GLOB kinds RELATIVE ${folder}/kinds ${folder}/kinds/[a-z]*.svg)
  set(names portraits wave_icons)
  foreach(kind IN LISTS kinds)
    cmake_path(GET kind STEM kind)
    list(APPEND names fighters/${kind}/light fighters/${kind}/dark)
  endforeach()

  set(frames ${PROJECT_BINARY_DIR}/fighter-frames)
  list(TRANSFORM names REPLACE ".+" "${frames}/\\0/.stamp" OUTPUT_VARIABLE stamps)
  add_custom_command(
    OUTPUT ${stamps}
    COMMAND chainkeep-rig ${folder} ${frames}
    DEPENDS chainkeep-rig ${sources}
    COMMENT "Posing the fighters"
    VERBATIM)

  add_custom_target(art-fighters)
  foreach(name IN LISTS names)
    # A battle shows the portraits and wave icons of a few kinds, and loads only their pages.
    set(apart)
    if(name STREQUAL portraits OR name STREQUAL wave_icons)
      set(apart APART)
    endif()
    chainkeep_atlas(${name} ${frames}/${name} ${apart} DEPENDS ${frames}/${name}/.stamp)
    string(REPLACE / - target art/${name})
    add_dependencies(art-fighters ${target})
  endforeach()
endfunction()

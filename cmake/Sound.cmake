find_file(CHAINKEEP_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

add_custom_target(sound)
add_dependencies(content sound)

# chainkeep_sound(<source> <folder under Audio> <file that the source gives>...)
function(chainkeep_sound source kind)
  set(folder ${CHAINKEEP_CONTENT_DIR}/Audio/${kind})
  list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE outputs)
  cmake_path(GET source FILENAME name)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND chainkeep-sound render ${source} ${folder} ${CHAINKEEP_SOUND_FONT} ${CHAINKEEP_RENDER_CACHE}
    DEPENDS chainkeep-sound ${source}
    COMMENT "Rendering ${name}"
    VERBATIM)
  target_sources(sound PRIVATE ${outputs})
endfunction()

# chainkeep_sounds(<folder of scores> <folder of recipes>)
function(chainkeep_sounds music sounds)
  file(GLOB scores CONFIGURE_DEPENDS ${music}/*.abc)
  foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    chainkeep_sound(${score} BGM ${name}.ogg)
  endforeach()

  file(GLOB books CONFIGURE_DEPENDS ${sounds}/*.sfx)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${books})
  foreach(book IN LISTS books)
    file(STRINGS ${book} effects REGEX "^\\[")
    list(TRANSFORM effects REPLACE "^\\[(.+)\\].*" "\\1.wav")
    chainkeep_sound(${book} SE ${effects})
  endforeach()

  add_test(NAME Sound.MeasuresWell COMMAND chainkeep-sound inspect ${CHAINKEEP_CONTENT_DIR}/Audio)
  set_tests_properties(Sound.MeasuresWell PROPERTIES LABELS content)
endfunction()

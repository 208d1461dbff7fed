# The game for the browser, built with Emscripten into ${PROJECT_BINARY_DIR}/site: the folder to serve.
# Its content is what the desktop's build made, in CHAINKEEP_HOST_CONTENT_DIR; scripts/web makes that first.
set(CHAINKEEP_HOST_CONTENT_DIR ${PROJECT_SOURCE_DIR}/build/content
    CACHE PATH "The desktop build's content, which the page loads")
set(CHAINKEEP_SITE_DIR ${PROJECT_BINARY_DIR}/site)
if(NOT IS_DIRECTORY ${CHAINKEEP_HOST_CONTENT_DIR}/art)
  message(FATAL_ERROR "No content in ${CHAINKEEP_HOST_CONTENT_DIR}: build the default preset's content first")
endif()

add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include(cmake/WebDependencies.cmake)
include(cmake/Targets.cmake)
add_subdirectory(src)

# The font cut down to the characters that the game's texts use and that a player's name may hold.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(web_font ${PROJECT_BINARY_DIR}/font/font.ttf)
add_custom_command(OUTPUT ${web_font}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/font_characters.py ${PROJECT_SOURCE_DIR}/content
          ${PROJECT_SOURCE_DIR}/src ${CHAINKEEP_HOST_CONTENT_DIR}/tables ${CHAINKEEP_HOST_CONTENT_DIR}/pages
          > ${PROJECT_BINARY_DIR}/font/characters.txt
  COMMAND ${PYFTSUBSET} ${CHAINKEEP_HOST_CONTENT_DIR}/font.ttf --unicodes-file=${PROJECT_BINARY_DIR}/font/characters.txt
          --output-file=${web_font} --layout-features=* --notdef-outline
  DEPENDS ${CHAINKEEP_HOST_CONTENT_DIR}/font.ttf ${PROJECT_SOURCE_DIR}/cmake/font_characters.py
          ${CHAINKEEP_HOST_CONTENT_DIR}/tables/texts.json)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/font)
add_custom_target(web-font DEPENDS ${web_font})

set(web_dir ${PROJECT_SOURCE_DIR}/src/platform/web)
set_target_properties(chainkeep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CHAINKEEP_SITE_DIR} SUFFIX .js)
target_link_options(chainkeep PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sSTACK_SIZE=2MB -sWASM_BIGINT=1
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
  --pre-js ${web_dir}/pre.js
  "SHELL:--preload-file ${CHAINKEEP_HOST_CONTENT_DIR}@/content"
  "SHELL:--preload-file ${web_font}@/content/font.ttf"
  "SHELL:--exclude-file ${CHAINKEEP_HOST_CONTENT_DIR}/CMakeFiles"
  "SHELL:--exclude-file ${CHAINKEEP_HOST_CONTENT_DIR}/font.ttf"
  "SHELL:--exclude-file *.cmake")
set_property(TARGET chainkeep APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${web_font})
add_dependencies(chainkeep web-font)

# The page around the game: every file of the shell folder, as it is.
file(GLOB_RECURSE shell_files CONFIGURE_DEPENDS RELATIVE ${web_dir}/shell ${web_dir}/shell/*)
set(site_files "")
foreach(file ${shell_files})
  add_custom_command(OUTPUT ${CHAINKEEP_SITE_DIR}/${file} DEPENDS ${web_dir}/shell/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/shell/${file} ${CHAINKEEP_SITE_DIR}/${file})
  list(APPEND site_files ${CHAINKEEP_SITE_DIR}/${file})
endforeach()
add_custom_target(site ALL DEPENDS ${site_files})

# The tab's and the home screen's icons, and the picture of the loading screen.
set(boot_art ${PROJECT_SOURCE_DIR}/content/art/boot)
foreach(picture "icon.svg;64;favicon.png" "icon.svg;180;icon-180.png" "title.svg;600;title.png")
  list(GET picture 0 svg)
  list(GET picture 1 width)
  list(GET picture 2 png)
  add_custom_command(OUTPUT ${CHAINKEEP_SITE_DIR}/${png} DEPENDS ${boot_art}/${svg}
    COMMAND rsvg-convert -w ${width} -o ${CHAINKEEP_SITE_DIR}/${png} ${boot_art}/${svg})
  list(APPEND site_pictures ${CHAINKEEP_SITE_DIR}/${png})
endforeach()
add_custom_target(site-pictures ALL DEPENDS ${site_pictures})

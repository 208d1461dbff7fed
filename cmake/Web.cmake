# The game for the browser, built with Emscripten into ${PROJECT_BINARY_DIR}/site: the folder to serve.
# Its content is what the desktop's build made, in CHAINKEEP_HOST_CONTENT_DIR; scripts/web makes that first.
set(CHAINKEEP_HOST_CONTENT_DIR ${PROJECT_SOURCE_DIR}/build/content
    CACHE PATH "The desktop build's content, which the page loads")
set(CHAINKEEP_SITE_DIR ${PROJECT_BINARY_DIR}/site)
if(NOT IS_DIRECTORY ${CHAINKEEP_HOST_CONTENT_DIR}/art)
  message(FATAL_ERROR "No content in ${CHAINKEEP_HOST_CONTENT_DIR}: build the default preset's content first")
endif()

# Exceptions and setjmp/longjmp by WebAssembly's own exception handling, as scripts/web-toolchain builds the
# libraries (WEB_EXCEPTION_FLAGS in scripts/common.sh): a call that may throw costs nothing until something throws.
add_compile_options(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm)
add_link_options(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm)
include(cmake/WebDependencies.cmake)
include(cmake/Targets.cmake)
add_subdirectory(src)

# The font cut down to the characters that the game's texts use and that a player's name may hold, and without its
# hinting programs, half of its bytes: the game draws its glyphs unhinted (platform/graphics/font.cpp).
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(web_font ${PROJECT_BINARY_DIR}/font/font.ttf)
add_custom_command(OUTPUT ${web_font}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/font_characters.py ${PROJECT_SOURCE_DIR}/content
          ${PROJECT_SOURCE_DIR}/src ${CHAINKEEP_HOST_CONTENT_DIR}/tables ${CHAINKEEP_HOST_CONTENT_DIR}/pages
          > ${PROJECT_BINARY_DIR}/font/characters.txt
  COMMAND ${PYFTSUBSET} ${CHAINKEEP_HOST_CONTENT_DIR}/font.ttf --unicodes-file=${PROJECT_BINARY_DIR}/font/characters.txt
          --output-file=${web_font} --layout-features=* --notdef-outline --no-hinting
  DEPENDS ${CHAINKEEP_HOST_CONTENT_DIR}/font.ttf ${PROJECT_SOURCE_DIR}/cmake/font_characters.py
          ${CHAINKEEP_HOST_CONTENT_DIR}/tables/texts.json)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/font)
add_custom_target(web-font DEPENDS ${web_font})

set(web_dir ${PROJECT_SOURCE_DIR}/src/platform/web)

# The content made smaller for the page and cut in three (cmake/web_content.py, by web_content_parts.txt):
# chainkeep.data holds what the studio's logo needs and comes before the game starts; chainkeep-first.data
# (what the first screens read) and chainkeep-rest.data are fetched in that order once it runs.
find_program(PNGQUANT pngquant REQUIRED)
find_program(OPTIPNG optipng REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_program(BROTLI brotli REQUIRED)
file(GLOB_RECURSE host_content CONFIGURE_DEPENDS ${CHAINKEEP_HOST_CONTENT_DIR}/art/*
     ${CHAINKEEP_HOST_CONTENT_DIR}/Audio/* ${CHAINKEEP_HOST_CONTENT_DIR}/tables/* ${CHAINKEEP_HOST_CONTENT_DIR}/pages/*)
set(web_content ${PROJECT_BINARY_DIR}/content)
# Each made file is kept by the digest of its source and recipe, outside the build, so that a new clone or a
# clean build does not make them all again (about 6 minutes).
if(DEFINED ENV{XDG_CACHE_HOME})
  set(web_content_cache_default $ENV{XDG_CACHE_HOME}/chainkeep-web/content)
else()
  set(web_content_cache_default $ENV{HOME}/.cache/chainkeep-web/content)
endif()
set(CHAINKEEP_WEB_CONTENT_CACHE ${web_content_cache_default}
    CACHE PATH "Where the page's smaller pictures and music are kept")
set(web_parts_list ${PROJECT_SOURCE_DIR}/cmake/web_content_parts.txt)
add_custom_command(OUTPUT ${web_content}/first.data ${web_content}/rest.data ${web_content}/parts.json
  COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/web_content.py ${CHAINKEEP_HOST_CONTENT_DIR} ${web_font}
          ${web_parts_list} ${web_content} ${CHAINKEEP_WEB_CONTENT_CACHE}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web_content.py ${web_parts_list} ${web_font} ${host_content}
  COMMENT "Making the content smaller for the page")
foreach(part first.data rest.data parts.json)
  add_custom_command(OUTPUT ${CHAINKEEP_SITE_DIR}/chainkeep-${part}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_content}/${part} ${CHAINKEEP_SITE_DIR}/chainkeep-${part}
    COMMAND ${BROTLI} -f -q 9 ${CHAINKEEP_SITE_DIR}/chainkeep-${part}
    COMMAND gzip -f -k -9 ${CHAINKEEP_SITE_DIR}/chainkeep-${part}
    DEPENDS ${web_content}/${part})
  list(APPEND later_files ${CHAINKEEP_SITE_DIR}/chainkeep-${part})
endforeach()
add_custom_target(web-content ALL DEPENDS ${later_files})

set_target_properties(chainkeep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CHAINKEEP_SITE_DIR} SUFFIX .js)
target_link_options(chainkeep PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sSTACK_SIZE=2MB -sWASM_BIGINT=1
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  # The renderer needs WebGL 1 alone: enabling every extension that the browser offers took about 65 ms before
  # the first frame.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
  "SHELL:--pre-js ${web_dir}/pre.js" "SHELL:--pre-js ${web_dir}/content.js"
  "SHELL:--preload-file ${web_content}/start@/content")
set_property(TARGET chainkeep APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${web_dir}/content.js
             ${web_content}/parts.json)
add_custom_target(web-content-made DEPENDS ${web_content}/parts.json)
add_dependencies(chainkeep web-font web-content-made)
# Sent compressed by a server that serves the .br or .gz beside a file (chainkeep-server --web). Browsers ask for
# brotli only over HTTPS.
add_custom_command(OUTPUT ${CHAINKEEP_SITE_DIR}/chainkeep.wasm.br
  COMMAND ${BROTLI} -f -q 11 chainkeep.wasm chainkeep.js
  COMMAND ${BROTLI} -f -q 9 chainkeep.data
  COMMAND gzip -f -k -9 chainkeep.wasm chainkeep.js chainkeep.data
  DEPENDS $<TARGET_FILE:chainkeep>
  WORKING_DIRECTORY ${CHAINKEEP_SITE_DIR})
add_custom_target(site-compressed ALL DEPENDS ${CHAINKEEP_SITE_DIR}/chainkeep.wasm.br)

# The page around the game: every file of the shell folder, as it is, but for the data package asked for from
# the page's head (cmake/web_page.py).
file(GLOB_RECURSE shell_files CONFIGURE_DEPENDS RELATIVE ${web_dir}/shell ${web_dir}/shell/*)
set(site_files "")
foreach(file ${shell_files})
  if(file STREQUAL "index.html")
    add_custom_command(OUTPUT ${CHAINKEEP_SITE_DIR}/${file}
      COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/web_page.py ${web_dir}/shell/${file} ${CHAINKEEP_SITE_DIR}/${file}
      DEPENDS ${web_dir}/shell/${file} ${PROJECT_SOURCE_DIR}/cmake/web_page.py)
  else()
    add_custom_command(OUTPUT ${CHAINKEEP_SITE_DIR}/${file} DEPENDS ${web_dir}/shell/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/shell/${file} ${CHAINKEEP_SITE_DIR}/${file})
  endif()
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

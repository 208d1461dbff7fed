# The browser build's libraries: those that scripts/web-toolchain built into one folder, static, and Debian's
# header-only ones linked into it. They take the names that the desktop's packages give their targets.
set(CHAINKEEP_WEB_SYSROOT "$ENV{CHAINKEEP_WEB_SYSROOT}" CACHE PATH "The libraries that scripts/web-toolchain made")
if(NOT IS_DIRECTORY "${CHAINKEEP_WEB_SYSROOT}/lib")
  message(FATAL_ERROR "No libraries in '${CHAINKEEP_WEB_SYSROOT}': run scripts/web, which makes them")
endif()
set(web_include ${CHAINKEEP_WEB_SYSROOT}/include)
set(web_lib ${CHAINKEEP_WEB_SYSROOT}/lib)

# web_target(<name> INCLUDE <folder>... LIBRARIES <file name in lib/>...)
function(web_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LIBRARIES")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(library ${arg_LIBRARIES})
    if(NOT EXISTS ${web_lib}/${library})
      message(FATAL_ERROR "${web_lib}/${library} is missing: run scripts/web-toolchain again")
    endif()
    list(APPEND files ${web_lib}/${library})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDE};${web_include}"
                                           INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

web_target(Boost::headers)
web_target(CLI11::CLI11)
web_target(glm::glm)
web_target(nlohmann_json::nlohmann_json)
web_target(fmt::fmt LIBRARIES libfmt.a)
web_target(ZLIB::ZLIB LIBRARIES libz.a)
web_target(Freetype::Freetype INCLUDE ${web_include}/freetype2 LIBRARIES libfreetype.a libpng16.a libz.a)
web_target(OpenSSL::Crypto LIBRARIES libcrypto.a)
web_target(SQLite::SQLite3 LIBRARIES libsqlite3.a)
# Before Emscripten's own folder, which holds the headers of an older SDL under the same names.
web_target(PkgConfig::Sdl INCLUDE ${web_include}/SDL2 LIBRARIES libSDL2_image.a libSDL2.a)
web_target(PkgConfig::SdlMixer INCLUDE ${web_include}/SDL2
  LIBRARIES libSDL2_mixer.a libvorbisfile.a libvorbis.a libogg.a)
# The browser's WebGL is GL ES 2, the browser's fetch is the HTTP client, and the build has no threads.
web_target(PkgConfig::Gles)
web_target(CURL::libcurl)
web_target(Threads::Threads)
set(UNIBREAK_LIBRARY ${web_lib}/libunibreak.a)

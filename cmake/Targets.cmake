include(GoogleTest)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_compile_options(precompiled PRIVATE "SHELL:-Xclang -fno-pch-timestamp")

# What the browser's build leaves out: the desktop's HTTP client, everything that needs threads and the
# PostgreSQL store. It has CHAINKEEP_WEB_ONLY instead.
set(CHAINKEEP_DESKTOP_ONLY platform/net/http_transport.cpp server/http/ server/embedded/threaded_transport.cpp
    server/service/service_thread.cpp server/store/postgresql_database.cpp)
set(CHAINKEEP_WEB_ONLY platform/web/ server/store/postgresql_absent.cpp)

# chainkeep_library(<folder> [<public dependency>...])
# Makes every source under src/<folder>, apart from *_main.cpp, into one library: battle/engine becomes
# battle-engine.
function(chainkeep_library folder)
  string(REPLACE / - name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  if(EMSCRIPTEN)
    foreach(path ${CHAINKEEP_DESKTOP_ONLY})
      list(FILTER sources EXCLUDE REGEX "/src/${path}")
    endforeach()
  else()
    foreach(path ${CHAINKEEP_WEB_ONLY})
      list(FILTER sources EXCLUDE REGEX "/src/${path}")
    endforeach()
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# chainkeep_program(<name> <main file> <library>...)
function(chainkeep_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# chainkeep_tests(<folder> <label> <library>...)
# Makes every source under tests/<folder> into the program <label>-tests, whose cases carry the label and the
# test properties in the variable <label>_test_properties, if it is set.
function(chainkeep_tests folder label)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${label}-tests ${sources})
  target_link_libraries(${label}-tests PRIVATE test-support ${ARGN})
  target_precompile_headers(${label}-tests REUSE_FROM precompiled)
  add_dependencies(${label}-tests content)
  gtest_discover_tests(${label}-tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES LABELS ${label} ${${label}_test_properties})
endfunction()

# Writes generated/build_time.h with the date of the checked-out commit. The scripts configure before every
# build, which keeps it current.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC git log -1 "--date=format-local:%Y-%m-%d %H:%M UTC" --format=%cd
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE build_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT build_time)
  string(TIMESTAMP build_time "%Y-%m-%d" UTC)
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/build_time.h
  CONTENT "#define CHAINKEEP_BUILD_TIME \"${build_time}\"\n")

# The page's developer build, for the benchmarks only: chainkeep-dev (the developer scenes and options, reached
# through Module.arguments) linked as the page's chainkeep is, into ${PROJECT_BINARY_DIR}/dev-site beside copies
# of the page's other files. Nothing builds it unless asked for (the target chainkeep-dev-site), and scripts/web
# never serves it.
set(CHAINKEEP_DEV_SITE_DIR ${PROJECT_BINARY_DIR}/dev-site)
# Its own chainkeep.js, .wasm and .data, under the names that the page loads.
set_target_properties(chainkeep-dev PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CHAINKEEP_DEV_SITE_DIR}
                      OUTPUT_NAME chainkeep SUFFIX .js)
target_link_options(chainkeep-dev PRIVATE $<TARGET_PROPERTY:chainkeep,LINK_OPTIONS>)
set_property(TARGET chainkeep-dev APPEND PROPERTY LINK_DEPENDS $<TARGET_PROPERTY:chainkeep,LINK_DEPENDS>)
add_dependencies(chainkeep-dev web-font web-content-made)

# The content fetched after start, the shell and its pictures, as the player's site has them.
set(dev_site_files "")
foreach(file ${later_files} ${site_files} ${site_pictures})
  file(RELATIVE_PATH name ${CHAINKEEP_SITE_DIR} ${file})
  add_custom_command(OUTPUT ${CHAINKEEP_DEV_SITE_DIR}/${name} DEPENDS ${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CHAINKEEP_DEV_SITE_DIR}/${name})
  list(APPEND dev_site_files ${CHAINKEEP_DEV_SITE_DIR}/${name})
endforeach()
add_custom_target(chainkeep-dev-site DEPENDS chainkeep-dev ${dev_site_files})

# The installed game finds its content in ../share/chainkeep, so the prefix may be anywhere and may be moved.
install(TARGETS chainkeep chainkeep-server)
install(DIRECTORY ${CHAINKEEP_CONTENT_DIR}/ DESTINATION share/chainkeep
  PATTERN CMakeFiles EXCLUDE PATTERN *.cmake EXCLUDE)
install(FILES ${CHAINKEEP_CONTENT_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME chainkeep.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/chainkeep.desktop DESTINATION share/applications)
install(FILES README.md DESTINATION share/doc/chainkeep)
install(DIRECTORY docs/pictures DESTINATION share/doc/chainkeep/docs)
install(DIRECTORY docs/licences DESTINATION share/doc/chainkeep)

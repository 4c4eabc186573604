# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it:
#   bin/calvessa, bin/calvessa-simulator
#   share/calvessa/       the shipped QW8100.db, QW8100.ini and TimeZone.dat,
#                         which the program copies into the user's data folder
#   share/applications/   the desktop entry, named after the program's application id
#   share/icons/hicolor/scalable/apps/calvessa.svg
if(CALVESSA_WITH_UI)
  install(TARGETS calvessa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/Calvessa.AppID.NoVersion.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/calvessa.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
endif()
install(TARGETS calvessa-simulator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CALVESSA_PROGRAM_DIR}/QW8100.db ${CALVESSA_PROGRAM_DIR}/QW8100.ini
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/calvessa)
# TimeZone.dat is installed beside them by its generator (tools/timezone_generator).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calvessa)
set(CPACK_PACKAGE_VENDOR "The CalvessaNet developers")
set(CPACK_PACKAGE_CONTACT "The CalvessaNet developers <calvessa@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program of the CalvessaNet Wi-Fi weather station")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Finds the station's console on the local network, shows its live readings on a\n"
  "dashboard and downloads its history memory into a local SQLite database. Also runs\n"
  "without a window (--headless). Comes with a console simulator for trying it out.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY calvessa)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# dpkg-shlibdeps finds the Qt, SQLite and C++ runtime packages the programs link; the
# text of the dashboard is laid out for a font with the metrics of Liberation Sans. The
# MQTT client library is named as well, so that the dependency holds on a build whose
# shlibdeps step is switched off.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libmosquitto1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
include(CPack)

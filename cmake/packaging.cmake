# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it:
#   bin/calvessa, bin/calvessa-simulator
#   share/calvessa/       the shipped QW8100.db, QW8100.ini and TimeZone.dat,
#                         which the program copies into the user's data folder
#   share/applications/   the desktop entry, named after the program's id
#   share/icons/hicolor/scalable/apps/   the icon, under the same id
#   share/metainfo/       the software centres' entry (AppStream)
#   share/man/man1/       calvessa(1) and calvessa-simulator(1), made from --help
#   share/doc/calvessa/   the copyright and the changelog
#   lib/systemd/system/   calvessa.service, the headless program from boot on
# The id is the reverse of the project's domain, calvessa.example.org.
set(CALVESSA_APP_ID org.example.calvessa)
set(CALVESSA_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
find_program(HELP2MAN help2man)
find_program(GZIP gzip REQUIRED)

if(CALVESSA_WITH_UI)
  install(TARGETS calvessa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${CALVESSA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${CALVESSA_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${CALVESSA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/systemd/calvessa.service
    DESTINATION lib/systemd/system)
endif()
install(TARGETS calvessa-simulator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CALVESSA_PROGRAM_DIR}/QW8100.db ${CALVESSA_PROGRAM_DIR}/QW8100.ini
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/calvessa)
# TimeZone.dat is installed beside them by its generator (tools/timezone_generator).

# Debian wants the documents compressed the same way on every build (-n: no name, no
# time in the header).
add_custom_command(
  OUTPUT ${CALVESSA_PACKAGE_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVESSA_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/debian/changelog ${CALVESSA_PACKAGE_DIR}/changelog
  COMMAND ${GZIP} -9n -f ${CALVESSA_PACKAGE_DIR}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog
  VERBATIM)
set(CALVESSA_DOCUMENTS ${CALVESSA_PACKAGE_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${CALVESSA_PACKAGE_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/calvessa)

# The manual pages are the programs' own --help and --version texts with the sections
# of resources/man/<program>.h2m, so that they list exactly the options there are.
function(calvessa_manual_page target name)
  set(page ${CALVESSA_PACKAGE_DIR}/${name}.1)
  set(include ${PROJECT_SOURCE_DIR}/resources/man/${name}.h2m)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVESSA_PACKAGE_DIR}
    COMMAND ${HELP2MAN} --no-info --section=1 --include=${include} --output=${page}
      $<TARGET_FILE:${target}>
    COMMAND ${GZIP} -9n -f ${page}
    DEPENDS ${target} ${include}
    COMMENT "Making the manual page ${name}(1)"
    VERBATIM)
  set(CALVESSA_DOCUMENTS ${CALVESSA_DOCUMENTS} ${page}.gz PARENT_SCOPE)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
if(HELP2MAN)
  if(CALVESSA_WITH_UI)
    calvessa_manual_page(calvessa calvessa)
  endif()
  calvessa_manual_page(calvessa-simulator calvessa-simulator)
else()
  message(STATUS "help2man not found: no manual pages")
endif()
add_custom_target(calvessa_documents ALL DEPENDS ${CALVESSA_DOCUMENTS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calvessa)
set(CPACK_PACKAGE_VENDOR "The CalvessaNet developers")
set(CPACK_PACKAGE_CONTACT "The CalvessaNet developers <calvessa@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program of the CalvessaNet Wi-Fi weather station")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Finds the station's console on the local network, shows its live readings\n"
  "on a dashboard and downloads its history memory into a local SQLite\n"
  "database. Also runs without a window, as a system service on a home server.\n"
  "Comes with a console simulator for trying it out.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY calvessa)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://calvessa.example.org)
# dpkg-shlibdeps finds the Qt, SQLite and C++ runtime packages the programs link; the
# text of the dashboard is laid out for a font with the metrics of Liberation Sans, and
# the toolkit's own texts (buttons, file dialogs) come from Qt's translations. The MQTT
# client library is named as well, so that the dependency holds on a build whose
# shlibdeps step is switched off.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, libmosquitto1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
include(CPack)

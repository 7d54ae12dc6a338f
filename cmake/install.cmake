# Installing and packaging: `cmake --install` lays the game out as any Linux program (binary,
# its data, desktop entry, icons, metainfo, man page); `make package` turns that into a .deb.
include(GNUInstallDirs)

set(POGWARD_APP_ID net.pogward.Pogward)

# The icon in the standard hicolor sizes, drawn at build time by a small tool of ours.
add_executable(pogward_icon packaging/icon_png.cpp)
target_include_directories(pogward_icon PRIVATE ${STB_INCLUDE_DIRS})
set(POGWARD_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_files)
foreach(size ${POGWARD_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${POGWARD_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND pogward_icon ${size} ${png}
    DEPENDS pogward_icon VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(pogward_icons ALL DEPENDS ${icon_files})

configure_file(packaging/${POGWARD_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${POGWARD_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/pogward.6.in ${CMAKE_BINARY_DIR}/pogward.6 @ONLY)

install(TARGETS pogward RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pogward)
install(FILES packaging/${POGWARD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/pogward.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${POGWARD_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/${POGWARD_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/pogward.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The .deb: the shared libraries' packages come from dpkg-shlibdeps; the fonts are found at run
# time, so they are listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pogward)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Pogward developers <games@pogward.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bounce a ball from disc to disc")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-comfortaa, fonts-font-awesome, libegl-mesa0 | libegl1")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pogward)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

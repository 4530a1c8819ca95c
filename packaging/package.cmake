# The Debian package: the game, its levels, a desktop entry and the icon the game draws
# itself. `cpack` (or the `package` target) writes it; scripts/toytrails.sh package builds it.
include(GNUInstallDirs)

set(TOYTRAILS_ICON ${CMAKE_BINARY_DIR}/toytrails.png)
add_custom_command(
  OUTPUT ${TOYTRAILS_ICON}
  COMMAND toytrails icon --out ${TOYTRAILS_ICON} --size 256
  DEPENDS toytrails
  COMMENT "Drawing the game's icon")
add_custom_target(toytrails_icon ALL DEPENDS ${TOYTRAILS_ICON})

install(TARGETS toytrails RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/levels/normal.json ${CMAKE_SOURCE_DIR}/data/levels/second.json
        DESTINATION ${TOYTRAILS_LEVELS_INSTALL_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/toytrails.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TOYTRAILS_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME toytrails)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game: draw each toy car's route to its baby")
set(CPACK_PACKAGE_CONTACT "Toy Trails team <toytrails@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked libraries' packages come from dpkg-shlibdeps. It cannot see the font, read at
# run time, nor the libraries the game opens when first needed (platform/file/shared_library.h),
# named here at the first versions that carry every entry point it takes from them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, libcurl4 (>= 7.83.0), libsdl2-2.0-0 (>= 2.0.18), libsdl2-image-2.0-0 (>= 2.0.5), libsdl2-mixer-2.0-0 (>= 2.6.0), libsdl2-ttf-2.0-0 (>= 2.0.15)")
include(CPack)

# The client finds Data/ and its plug-in relative to itself, so the installed tree can be moved as a whole.

install(TARGETS orvanta)
install(TARGETS orvanta_web orvanta_players DESTINATION lib/orvanta)
install(DIRECTORY Data DESTINATION share/orvanta)
install(FILES packaging/org.orvanta.Orvanta.desktop DESTINATION share/applications)
install(FILES Data/icons/orvanta.png DESTINATION share/icons/hicolor/256x256/apps RENAME org.orvanta.Orvanta.png)

# The licence and the history, where Debian looks for them; its changelog is compressed with neither name nor date.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
execute_process(COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/orvanta)

# The machine's own settings, all commented out, which dpkg keeps as the administrator edited them. They belong to a
# tree installed under /usr, as the package is; one installed anywhere else reads /etc/orvanta too, but leaves it alone.
install(CODE "set(machineSettings \"${CMAKE_SOURCE_DIR}/packaging/settings.ini\")")
install(CODE [[
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        file(INSTALL ${machineSettings} DESTINATION /etc/orvanta)
    endif()
]])

# `cpack -G DEB` in a build folder gives a package for Debian 12 that installs under /usr. The libraries it links are
# declared by dpkg-shlibdeps; what it loads at run time is named here.
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_CONTACT "Orvanta developers <developers@orvanta.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Persian client for an office-automation server")
set(CPACK_PACKAGE_DESCRIPTION
    "Read, refer, answer, write and archive the letters of an organisation's\noffice-automation server, in Persian, also without a connection.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system's plug-in, the cache's database driver, and the decoders of sound, video and camera.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav")
# Without a keyring the secrets are sealed in a file instead.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)

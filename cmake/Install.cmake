# The client finds Data/ and its plug-in relative to itself, so the installed tree can be moved as a whole.

install(TARGETS orvanta)
install(TARGETS orvanta_web DESTINATION lib/orvanta)
install(DIRECTORY Data DESTINATION share/orvanta)
install(FILES packaging/org.orvanta.Orvanta.desktop DESTINATION share/applications)
install(FILES Data/icons/orvanta.png DESTINATION share/icons/hicolor/256x256/apps RENAME org.orvanta.Orvanta.png)

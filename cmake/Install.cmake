# `cmake --install build/release --prefix DIR` gives a game that runs from there, wherever the prefix is moved to, on
# the data installed with it alone.

block()
    set(shared "${TOLVANE_INSTALL_DATA_DIR}")
    install(TARGETS tolvane)
    install(DIRECTORY "${TOLVANE_DATA_DIR}/" DESTINATION "${shared}/data"
        REGEX "\\.(svg|abc|sox|md)$|/audio$|/art/[a-z]+$" EXCLUDE)
    # With the dot, a folder that is a link is copied as what it holds.
    install(FILES "${TOLVANE_BAKED_DIR}/art/index.txt" "${TOLVANE_BAKED_DIR}/art/notification.png"
        DESTINATION "${shared}/baked/art")
    install(DIRECTORY "${TOLVANE_BAKED_DIR}/art/pictures/." DESTINATION "${shared}/baked/art/pictures")
    install(DIRECTORY "${TOLVANE_BAKED_DIR}/audio/." DESTINATION "${shared}/baked/audio" FILES_MATCHING PATTERN "*.ogg")

    configure_file(cmake/tolvane.desktop.in "${PROJECT_BINARY_DIR}/${TOLVANE_APPLICATION_ID}.desktop" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/${TOLVANE_APPLICATION_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${TOLVANE_BAKED_DIR}/art/icon.svg" RENAME "${TOLVANE_APPLICATION_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
endblock()

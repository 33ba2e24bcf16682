# The target bake_art turns the SVG files under data/art into pictures and their index in ${TOLVANE_BAKED_DIR}/art,
# with the icons that the desktop shows beside them.

target_compile_options(tolvane-bake PRIVATE -O2)

block()
    set(art "${PROJECT_SOURCE_DIR}/data/art")
    set(index "${TOLVANE_BAKED_DIR}/art/index.txt")
    set(desktop "${TOLVANE_BAKED_DIR}/art/icon.svg" "${TOLVANE_BAKED_DIR}/art/notification.png")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${art}/*.svg")

    # The list changes when a picture is removed or renamed, which no file's date shows.
    set(listing "${PROJECT_BINARY_DIR}/art_sources.txt")
    file(CONFIGURE OUTPUT "${listing}" CONTENT "${sources}")

    add_custom_command(
        OUTPUT "${index}" ${desktop}
        COMMAND tolvane-bake "${art}" "${TOLVANE_BAKED_DIR}/art"
        DEPENDS tolvane-bake ${sources} "${art}/palette.css" "${listing}"
        COMMENT "Baking art"
        VERBATIM)
    add_custom_target(bake_art ALL DEPENDS "${index}")
endblock()

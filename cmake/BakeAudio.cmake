# The target bake_audio turns each score and recipe under data/audio into Ogg clips in ${TOLVANE_BAKED_DIR}/audio.

find_file(TOLVANE_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts
          DOC "The General MIDI sound font that plays the scores" REQUIRED)

block()
    set(script "${PROJECT_SOURCE_DIR}/tools/bake/bake_audio.sh")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/data/audio/*.abc" "${PROJECT_SOURCE_DIR}/data/audio/*.sox")

    # A source decides for itself how many variants it has, so a stamp stands for its clips.
    set(stamps "")
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(stamp "${TOLVANE_BAKED_DIR}/audio/${name}.stamp")
        add_custom_command(
            OUTPUT "${stamp}"
            COMMAND bash "${script}" "${source}" "${TOLVANE_BAKED_DIR}/audio" "${TOLVANE_SOUND_FONT}"
            COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
            DEPENDS "${source}" "${script}"
            COMMENT "Baking sound ${name}"
            VERBATIM)
        list(APPEND stamps "${stamp}")
    endforeach()

    add_custom_target(bake_audio ALL DEPENDS ${stamps})
endblock()

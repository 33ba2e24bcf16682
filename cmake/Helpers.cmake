find_package(PkgConfig REQUIRED)

# Collects the .cpp files under `folder`. EXCLUDE is a pattern on the path from the project's root.
function(tolvane_glob result folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Gives `target` the headers and libraries of pkg-config packages. Their other flags are left out: none is needed on
# Linux, and they would make the precompiled header unusable.
function(tolvane_use_packages target visibility)
    tolvane_use_package_headers(${target} ${visibility} ${ARGN})
    foreach(package IN LISTS ARGN)
        target_link_directories(${target} ${visibility} ${PACKAGE_${package}_LIBRARY_DIRS})
        target_link_libraries(${target} ${visibility} ${PACKAGE_${package}_LIBRARIES})
    endforeach()
endfunction()

# Only the headers, for a library that the program opens itself when it first needs it.
function(tolvane_use_package_headers target visibility)
    foreach(package IN LISTS ARGN)
        if(NOT PACKAGE_${package}_FOUND)
            pkg_check_modules(PACKAGE_${package} REQUIRED QUIET ${package})
        endif()
        target_include_directories(${target} SYSTEM ${visibility} ${PACKAGE_${package}_INCLUDE_DIRS})
    endforeach()
endfunction()

function(tolvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM engine)
endfunction()

function(tolvane_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;PACKAGES")
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE tools)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    tolvane_use_packages(${name} PRIVATE ${arg_PACKAGES})
endfunction()

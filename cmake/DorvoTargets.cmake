# Helpers that keep the layers honest: core libraries never see Qt.

set_property(GLOBAL PROPERTY DORVO_CORE_TARGETS "")

# dorvo_core_library(name SOURCES...): a Qt-free library of the core.
function(dorvo_core_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set_property(GLOBAL APPEND PROPERTY DORVO_CORE_TARGETS ${name})
    set_property(GLOBAL APPEND PROPERTY DORVO_CORE_SOURCE_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Collects every library a target links, directly or through others.
function(_dorvo_collect_links target out)
    set(seen "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue item)
        if(item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        if(TARGET ${item})
            get_target_property(libs ${item} LINK_LIBRARIES)
            get_target_property(ilibs ${item} INTERFACE_LINK_LIBRARIES)
            foreach(l IN LISTS libs ilibs)
                if(l AND NOT l MATCHES "-NOTFOUND$")
                    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
                    list(APPEND queue ${l})
                endif()
            endforeach()
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when a core library links Qt, and adds a build step that fails the
# build when a core source includes a Qt header.
function(dorvo_check_core_is_qt_free)
    get_property(targets GLOBAL PROPERTY DORVO_CORE_TARGETS)
    foreach(t IN LISTS targets)
        _dorvo_collect_links(${t} links)
        foreach(l IN LISTS links)
            if(l MATCHES "^Qt[0-9]*::" OR l MATCHES "[Qq]t6")
                message(FATAL_ERROR "Core library '${t}' links Qt ('${l}'); the core must stay Qt-free.")
            endif()
        endforeach()
    endforeach()
    get_property(dirs GLOBAL PROPERTY DORVO_CORE_SOURCE_DIRS)
    add_custom_target(check_core_qt_free ALL
        COMMAND ${CMAKE_COMMAND} "-DDIRS=${dirs}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckNoQtIncludes.cmake
        COMMENT "Checking that the core includes no Qt header"
        VERBATIM)
endfunction()

# dorvo_layer_check(name dir forbidden...): a build step that fails the build when a source of the
# library in dir includes a header of a layer above it (src/<forbidden>/...).
function(dorvo_layer_check name dir)
    add_custom_target(check_layer_${name} ALL
        COMMAND ${CMAKE_COMMAND} "-DDIR=${dir}" "-DFORBIDDEN=${ARGN}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        COMMENT "Checking that ${name} includes no header of a layer above it"
        VERBATIM)
endfunction()

# movra_check_layering(): fails configuration when a target of ours links
# (directly or through other targets) something its layer must not see.
#
#   platform/*          -> nothing of ours outside platform/
#   movra_core          -> nothing of ours but platform/*; no Qt Gui, Widgets, Qml, Quick, Multimedia
#   areas               -> not movra_app, not movra_services
#   tools/* (and their programs) -> not movra_app, movra_services, Qt5::Qml, Qt5::Quick, Qt5::Multimedia
#
# Called once at the end of the top CMakeLists.txt, when every target exists.

set(MOVRA_AREA_TARGETS movra_messaging movra_video movra_map movra_content movra_sync)

# Edges that are allowed for now, each as "<target> -> <dependency>".
# TEMPORARY: the signaling layer still reads the installation settings from
# movra_core until it takes a server description of its own; remove the entry
# when that lands.
set(MOVRA_LAYERING_EXEMPTIONS "movra_signaling -> movra_core")

function(_movra_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        _movra_collect_targets(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every library that target links, transitively, with "$<LINK_ONLY:x>" read as x.
function(_movra_link_closure target out)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(type ${current} TYPE)
        set(libs)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND libs ${direct})
            endif()
        endif()
        get_target_property(iface ${current} INTERFACE_LINK_LIBRARIES)
        if(iface)
            list(APPEND libs ${iface})
        endif()
        foreach(lib ${libs})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
            if(lib MATCHES "^\\$<" OR lib IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${lib})
            list(APPEND queue ${lib})
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(movra_check_layering)
    _movra_collect_targets(${CMAKE_SOURCE_DIR} all)
    set(ours)
    set(platform)
    set(tools)
    foreach(t ${all})
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "UTILITY")
            continue()
        endif()
        list(APPEND ours ${t})
        get_target_property(dir ${t} SOURCE_DIR)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
        if(rel MATCHES "^platform/")
            list(APPEND platform ${t})
        elseif(rel MATCHES "^tools/")
            list(APPEND tools ${t})
        endif()
    endforeach()

    set(violations)
    foreach(t ${ours})
        set(forbidden)
        if(t IN_LIST platform)
            set(forbidden ${ours})
            list(REMOVE_ITEM forbidden ${platform})
        elseif(t STREQUAL "movra_core")
            set(forbidden ${ours} Qt5::Gui Qt5::Widgets Qt5::Qml Qt5::Quick Qt5::Multimedia)
            list(REMOVE_ITEM forbidden ${platform} movra_core)
        elseif(t IN_LIST MOVRA_AREA_TARGETS)
            set(forbidden movra_app movra_services)
        elseif(t IN_LIST tools)
            set(forbidden movra_app movra_services Qt5::Qml Qt5::Quick Qt5::Multimedia)
        endif()
        if(NOT forbidden)
            continue()
        endif()
        _movra_link_closure(${t} closure)
        foreach(dep ${closure})
            if(dep IN_LIST forbidden AND NOT "${t} -> ${dep}" IN_LIST MOVRA_LAYERING_EXEMPTIONS)
                list(APPEND violations "  ${t} -> ${dep}")
            endif()
        endforeach()
    endforeach()

    if(violations)
        list(JOIN violations "\n" text)
        message(FATAL_ERROR "Layering: these targets link what their layer must not use "
            "(dependencies run platform <- movra_core <- areas <- movra_app; tools link no Qt Quick "
            "and no application):\n${text}\n"
            "See cmake/MovraLayering.cmake for the rules.")
    endif()
endfunction()

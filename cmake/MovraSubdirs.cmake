# movra_add_subdirectories(): adds every folder below the current one that has
# a CMakeLists.txt, so an area gains a test or a tool by adding its folder.
function(movra_add_subdirectories)
    file(GLOB dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(dir ${dirs})
        if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# Generated data, which all presets share in build/generated.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    add_custom_target(generated)

    # korvane_bake(KIND PATTERN...)
    # Has "korvane-bake KIND" run whenever the contents of the files that match the patterns have changed.
    function(korvane_bake kind)
        add_custom_target(bake-${kind}
            COMMAND ${CMAKE_COMMAND} -DBAKE=$<TARGET_FILE:korvane-bake> -DKIND=${kind} "-DPATTERNS=${ARGN}"
                    -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking the generated ${kind}" VERBATIM)
        add_dependencies(generated bake-${kind})
    endfunction()
    return()
endif()

set(stamp ${CMAKE_SOURCE_DIR}/build/generated/.stamps/${KIND})
file(LOCK ${stamp}.lock)

file(GLOB_RECURSE sources RELATIVE ${CMAKE_SOURCE_DIR} ${PATTERNS})
foreach(source IN LISTS sources)
    file(SHA1 ${source} hash)
    string(APPEND current "${hash} ${source}\n")
endforeach()

if(EXISTS ${stamp})
    file(READ ${stamp} baked)
endif()
if(NOT "${current}" STREQUAL "${baked}")
    file(REMOVE ${stamp})
    execute_process(COMMAND ${BAKE} ${KIND} COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${stamp} "${current}")
endif()

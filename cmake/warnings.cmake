# Warning policy. Every compilation has -Wall -Wextra. In the kit's own code (its libraries,
# examples, tools, simulator and tests) warnings are errors. An application of its own chooses for
# its sources with NW_WARNINGS_AS_ERRORS (cmake/nw40xx_application.cmake, default OFF): a warning
# there never stops the build unless it asks so.
function(nw_project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

function(nw_application_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra
                                             $<$<BOOL:${NW_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# Warning policy of all project code (host and firmware).
function(nw_project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

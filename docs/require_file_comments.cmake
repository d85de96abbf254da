# cmake -DHEADERS="<dir or header>;..." -DEXCLUDE="<header>;..." -P require_file_comments.cmake
# Doxygen reports undocumented names only in headers that carry a file comment (@file): without
# one, a header's names would be left out of the reference without a warning. Fails, naming the
# header, when one of the reference's headers has none.
set(headers)
foreach(item IN LISTS HEADERS)
    if(IS_DIRECTORY ${item})
        file(GLOB found ${item}/*.h)
        list(APPEND headers ${found})
    else()
        list(APPEND headers ${item})
    endif()
endforeach()
list(REMOVE_ITEM headers ${EXCLUDE})
foreach(header IN LISTS headers)
    file(STRINGS ${header} tag REGEX "^ \\* @file$" LIMIT_COUNT 1)
    if(NOT tag)
        message(FATAL_ERROR "${header}: no file comment (/** @file ... */): "
                            "its names would be missing from the API reference")
    endif()
endforeach()

# Fails the build when a file includes something from a floor above its own, or a platform library outside
# Engine/Platform. Include paths cannot do this: the libraries lie in the system's folders, which every file sees.

set(floors Engine/Core Engine/Platform Engine/Scene Engine/Tween Engine/Script Engine/Input Engine/Audio Engine/Render
    Engine/UI Scripts App Tools Tests)
set(platformLibraries "SDL|AL/|GL/|sqlite3|curl/|openssl/|theora/|vorbis/|ogg/|linebreak|ft2build|zstd|png|httplib|yaml-cpp/")

set(above ${floors})
foreach(floor IN LISTS floors)
    list(POP_FRONT above)
    list(JOIN above "|" names)
    set(forbidden "\"(${names})/")
    if(NOT floor STREQUAL Engine/Platform)
        string(APPEND forbidden "|<(${platformLibraries})")
    endif()
    file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} ${floor}/*.h ${floor}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} crossings REGEX "^#include (${forbidden})")
        if(crossings)
            message(SEND_ERROR "${file} reaches over a fence: ${crossings}")
        endif()
    endforeach()
    if(floor STREQUAL App)
        break()
    endif()
endforeach()

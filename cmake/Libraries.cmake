# The libraries of packages.txt.

find_package(fmt REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(PkgConfig REQUIRED)
pkg_check_modules(platformLibraries REQUIRED IMPORTED_TARGET
    sdl2 libzstd libpng freetype2 libunibreak openal vorbisfile vorbis ogg theoradec sqlite3 libcrypto libcurl)

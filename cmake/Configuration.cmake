# Seals the configuration into the game. A release names its own file, with its own keys and tokens.
set(TOLVANE_CONFIGURATION ${PROJECT_SOURCE_DIR}/Content/configuration.json CACHE FILEPATH
    "The configuration to seal into the program")

# The game cannot be linked before this tool has run, so the tool takes the few sources it needs by name.
find_sources(coreSources Engine/Core)
list(FILTER coreSources INCLUDE REGEX "/(Json[A-Za-z]*|Codec|Strings)\\.cpp$")
add_executable(seal_configuration Tools/SealConfiguration/main.cpp ${coreSources} Engine/Platform/Crypto.cpp
    Scripts/Utils/Mathfx.cpp Scripts/Utils/RijndaelDataConverter.cpp)
target_precompile_headers(seal_configuration REUSE_FROM precompiled)
target_link_libraries(seal_configuration PRIVATE fmt::fmt Boost::json PkgConfig::platformLibraries)

set(sealedConfiguration ${PROJECT_BINARY_DIR}/SealedConfiguration.cpp)
add_custom_command(OUTPUT ${sealedConfiguration}
    COMMAND seal_configuration ${TOLVANE_CONFIGURATION} ${sealedConfiguration}
    DEPENDS seal_configuration ${TOLVANE_CONFIGURATION}
    COMMENT "Sealing the configuration")
target_sources(game PRIVATE ${sealedConfiguration})

# Where the online services are. Without these the game says that it cannot reach them.
set(TOLVANE_BACKEND_TITLE "" CACHE STRING "The game's title id at the backend service")
set(TOLVANE_BACKEND_URL "" CACHE STRING "The backend's address, if not the title's own")
set(TOLVANE_HELPDESK_URL "" CACHE STRING "The help desk's address")
foreach(setting TOLVANE_BACKEND_TITLE TOLVANE_BACKEND_URL TOLVANE_HELPDESK_URL)
    set_property(SOURCE Scripts/Base/OnlineSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${setting}="${${setting}}")
endforeach()

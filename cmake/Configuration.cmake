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

#pragma once

#include "Tools/ContentBuild/Assets/Art.h"

namespace content {

struct Options {
    std::vector<Path> roots;  ///< The folders of authored content, each laid over those before it.
    Path output;
    ArtFolders art;
    std::string toolVersion;  ///< Changes whenever the classes that read the content may have.
    bool isComplete = false;  ///< Whether to run the checks that only the whole game can pass.
};

struct Outcome {
    std::vector<std::string> mistakes;  ///< Each starts with its file and line.
    int filesWritten = 0;
};

/// Builds and checks all content, writing only what has changed. It makes an `engine::Application` of its own.
Outcome build(const Options& options);

}  // namespace content

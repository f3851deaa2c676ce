#pragma once

#include "Tools/ContentBuild/Sources.h"
#include "Tools/ContentBuild/Support/Output.h"

namespace content {

/// Where the art build finds its kit and keeps its results.
struct ArtFolders {
    Path kit;    ///< What recipes may import.
    Path cache;  ///< Shared by every build folder; all in it is named by what it was made from.
};

/// Changes whenever the kit does.
std::string hashOfKit(const Path& kit);

/// Runs the recipes of `Art/`, rasterises their drawings and the hand-made ones, and gives the index's entries.
Json buildArt(const Sources& sources, const ArtFolders& folders, Output& output, Report& report);

}  // namespace content

#pragma once

#include "Tools/ContentBuild/Texts.h"

namespace content {

/// What `!text`, `!item`, `!ink` and `!all` stand for. The build fills it in as it learns of them.
struct Tags {
    const Texts& texts;
    Json palette;  ///< Name to "#rrggbb".
    Json itemIds;  ///< Catalogue key to id.

    /// An asset that `!all` can list.
    struct Asset {
        std::string place;  ///< Its folder in the content, and its stem: "Audio/Effects/click".
        std::string name;   ///< What a field calls it.
    };
    std::vector<Asset> assets;

    /// Fails with a remedy when the tag or what it names is unknown.
    Json resolve(std::string_view tag, const Json& argument) const;

private:
    Json text(const Json& argument) const;
    Json item(const Json& argument) const;
    Json ink(const Json& argument) const;
    Json all(const Json& argument) const;
};

}  // namespace content

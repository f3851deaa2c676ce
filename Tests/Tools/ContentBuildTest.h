#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Content.h"
#include "Tools/ContentBuild/Build.h"

namespace content {

/// A tiny project in a scratch folder: one item, one text, two inks and no scene.
class ContentBuild : public testing::Test {
protected:
    ContentBuild() {
        write("project.yaml", "{scenes: [a], globals: {Chapter: 0}}");
        write("palette.yaml", "{ink: '#171a2e', paper: '#f4ead2'}");
        write("Texts/quay.yaml", "tea: {jp: 茶, en: Tea, fr: Thé, cn_sm: 茶水, cn_tr: 茶葉}");
        write("Tables/items.yaml", "- {key: tea, id: 7, category: Tool, names: !text quay/tea}");
    }

    void write(const std::string& file, std::string_view text) { writeFile(root / file, text); }
    Json built(const std::string& file) const { return Json::parse(engine::readFile(options.output / file)); }

    /// Builds, and gives the mistakes with their files named from the content root.
    std::vector<std::string> mistakes() {
        std::vector<std::string> found = build(options).mistakes;
        for (std::string& mistake : found)
            if (mistake.starts_with(root.native())) mistake.erase(0, root.native().size() + 1);
        return found;
    }

    /// What a scene turns into, with single quotes for double ones. The game need not accept it.
    std::string expanded(std::string_view scene) {
        write("Scenes/a.yaml", scene);
        build(options);
        std::string text = built("scene/a.json").text();
        std::ranges::replace(text, '"', '\'');
        return text;
    }

    TemporaryFolder scratch;
    Path root = scratch.path / "Content";
    Options options{
        .roots = {root}, .output = scratch.path / "built", .art = {scratch.path / "kit", scratch.path / "cache"}};
};

}  // namespace content

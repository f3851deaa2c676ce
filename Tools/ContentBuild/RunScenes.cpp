/*
 * Turns scene and template YAML into JSON files, and then into engine objects kept in
 * project.documents. expandDocuments does the first half on several threads; loadDormant takes the
 * list it returns, because it needs to know which templates each expansion used. Mistakes go to
 * the shared report, so a document that fails to build does not stop the others.
 */
#include "Engine/Scene/Builder.h"
#include "Tools/ContentBuild/Run.h"
#include "Tools/ContentBuild/Support/Parallel.h"

namespace content {

std::vector<Run::Expansion> Run::expandDocuments() {
    std::vector<const Source*> scenes = sources.in("Scenes", ".yaml");
    std::ranges::copy(sources.in("Stages", ".yaml"), std::back_inserter(scenes));
    std::vector<Expansion> expansions;
    // Files of both folders are written as scene/<stem>.json, so Scenes/quay.yaml and
    // Stages/quay.yaml would claim the same file; byStem keeps one.
    for (const auto& [name, source] : byStem(scenes)) expansions.push_back({source, true});
    for (const auto& [name, source] : templates)
        if (needsNoArgument(*source)) expansions.push_back({source, false});

    const auto fileOf = [](const Expansion& one) { return fmt::format("{}/{}.json", one.kind(), one.source->stem()); };
    inParallel(expansions, [&](Expansion& one) {
        Expander expander(evaluator(), templates, report);
        one.values = std::make_shared<const Json>(one.isScene ? expander.expandScene(*one.source)
                                                              : expander.expandTemplate(*one.source));
        one.templatesUsed = expander.templatesUsed();
        report.attempt(one.source->origin(), [&] { output.put(fileOf(one), one.values->text()); });
    });
    // The index has no lock around it, so it is filled here, after the threads have finished and
    // in the order of the list.
    for (const Expansion& one : expansions) enter(one.kind(), one.source->stem(), fileOf(one));
    return expansions;
}

void Run::loadDormant(const std::vector<Expansion>& expansions) {
    std::set<std::string> inlined;
    // All names are gathered first, because a template may be used by an expansion further down
    // the list.
    for (const Expansion& one : expansions) {
        inlined.insert(one.templatesUsed.begin(), one.templatesUsed.end());
    }
    std::vector<std::string> mistakes;
    for (const Expansion& one : expansions) {
        Document document{one.source->stem(), one.values};
        // A template that others name is checked inside them, where the paths that lead out of it can be followed.
        if (!one.isScene && inlined.contains(document.name)) continue;
        report.attempt(one.source->origin(), [&] {
            if (one.isScene)
                document.scene = engine::Scenes::build(document.name, one.values, &mistakes);
            else
                document.object = engine::Builder(one.values, &mistakes).buildObject(nullptr);
            // Reached only when the build did not throw, so a failed document is never added.
            project.documents.push_back(std::move(document));
        });
    }
    for (std::string& mistake : mistakes) report.add(std::move(mistake));
}

}  // namespace content

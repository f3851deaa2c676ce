/*
 * Carries out one build from sources to checks. Each step adds its entries to the shared index,
 * and art, recordings and templates also add names to tags.assets. The index is then written and
 * mounted so that the checks can look assets up. Mistakes gather in the report instead of ending
 * the build, except that unreadable settings stop it early.
 */
#include "Tools/ContentBuild/Run.h"

#include "Engine/Platform/SoundDecoder.h"

namespace content {
namespace {

struct Settings {
    std::vector<std::string> scenes;
    Json globals;

    ENGINE_RECORD(scenes, globals)
};

}  // namespace

// The project keeps references to texts and tags.itemIds, so these must live as long as it does,
// and keys added later are visible to it.
Run::Run(const Options& options, const Sources& sources, Output& output, Report& report)
    : options(options),
      sources(sources),
      output(output),
      report(report),
      texts(sources, report),
      tags{texts},
      project(texts, tags.itemIds, report) {}

void Run::carryOut() {
    addArt();
    addRecordings("audio", "Audio", ".ogg");
    addRecordings("movie", "Movies", ".ogv");
    findTemplates();
    // The rest is skipped if this fails: no tables or documents are read, no index is written and
    // no check runs.
    if (!report.attempt({}, [&] { readSettings(); })) return;
    addTables();
    const std::vector<Expansion> expansions = expandDocuments();
    output.put("index.json", index.text());

    // Must come before the checks, since requireAsset asks engine::content(), and after the last
    // entry has gone into the index.
    engine::content().mount(output.path(), index);
    loadDormant(expansions);
    runChecks();
    // A mistake, or a later root's file, can leave a good file unused.
    if (options.roots.size() == 1 && report.mistakes().empty()) sources.reportUnused(report);
}

void Run::addArt() {
    const Json& art = index.set("art", buildArt(sources, options.art, output, report));
    for (const Json::Member& sprite : art.asObject()) tags.assets.push_back({"Art/" + sprite.key, sprite.key});
}

void Run::addRecordings(const char* kind, const char* folder, const char* extension) {
    for (const auto& [name, source] : byStem(sources.under(folder, extension))) {
        // Subfolders are dropped: Audio/Effects/door.ogg becomes audio/door.ogg. That is why names
        // must differ across folders, and why the folder is kept in the entry.
        const std::string file = fmt::format("{}/{}{}", kind, name, extension);
        output.put(file, source->hash, [&] { return source->bytes; });
        offerToAll(*source);
        Json& entry = enter(kind, name, file);
        // Movies get no more than their file name.
        if (!file.ends_with(".ogg")) continue;
        entry.set("folder", source->path.parent_path().filename().string());
        // A clip that cannot be decoded is reported and keeps an entry without a length; the loop
        // goes on.
        report.attempt(source->origin(), [&] { entry.set("seconds", engine::SoundDecoder(source->path).seconds()); });
    }
}

void Run::findTemplates() {
    templates = byStem(sources.under("Templates", ".yaml"));
    for (const auto& [name, source] : templates) {
        source->use();
        if (needsNoArgument(*source)) offerToAll(*source);
    }
}

void Run::readSettings() {
    tags.palette = evaluator().evaluateMap(sources.at("palette.yaml").use(), {});
    const Json settings = evaluator().evaluateMap(sources.at("project.yaml").use(), {});
    // Read only so that settings of the wrong shape fail here. The index takes the evaluated map
    // itself.
    readAuthored<Settings>(settings);
    index.set("project", settings);
}

void Run::runChecks() {
    // Each check has its own attempt, so one that throws does not keep the others from running.
    for (const Check& check : Check::all())
        if (check.when == Check::When::always || options.isComplete)
            report.attempt({}, [&] { check.function(project); });
}

Run::Named Run::byStem(const std::vector<const Source*>& files) {
    Named named;
    // emplace keeps the entry that is there, so the first file holds the name and a later one is
    // reported and left out.
    for (const Source* file : files)
        if (const auto [first, isNew] = named.emplace(file->stem(), file); !isNew)
            report.add(file->origin(), "{} has the same name; rename one", first->second->path.native());
    return named;
}

Json& Run::enter(const char* kind, const std::string& name, const std::string& file) {
    // The section for this kind is made with its first entry.
    Json& entries = index.find(kind) ? *index.find(kind) : index.set(kind, {});
    return entries.set(name, Json::Members{{"file", file}});
}

void Run::offerToAll(const Source& source) {
    // Pairs the path without its extension with the bare name, as "Templates/Lamp" and "Lamp".
    tags.assets.push_back({Path(source.name).replace_extension(), source.stem()});
}

}  // namespace content

#pragma once

#include "Tools/ContentBuild/Build.h"
#include "Tools/ContentBuild/Project.h"
#include "Tools/ContentBuild/Yaml/Expander.h"

namespace content {

/// One pass over all the content. Each step needs what those before it have learnt.
class Run {
public:
    Run(const Options& options, const Sources& sources, Output& output, Report& report);

    void carryOut();

private:
    /// A scene or template on its way from YAML to plain objects.
    struct Expansion {
        const Source* source;
        bool isScene;
        std::shared_ptr<const Json> values;
        std::set<std::string> templatesUsed;

        const char* kind() const { return isScene ? "scene" : "template"; }
    };
    /// Files by stem.
    using Named = TemplateFiles;

    void addArt();
    void addRecordings(const char* kind, const char* folder, const char* extension);
    void findTemplates();
    void readSettings();

    void addTables();
    void takeItemKeys(Json& catalogue);
    void addTable(const std::string& name, const Json& stored, std::string_view keyField);

    std::vector<Expansion> expandDocuments();
    void loadDormant(const std::vector<Expansion>& expansions);
    void runChecks();

    /// Reports the files that share a stem, and keeps the first of them.
    Named byStem(const std::vector<const Source*>& files);
    /// Enters a file in the index and gives its entry.
    Json& enter(const char* kind, const std::string& name, const std::string& file);
    void offerToAll(const Source& source);
    Evaluator evaluator() const { return {sources, tags, report}; }

    const Options& options;
    const Sources& sources;
    Output& output;
    Report& report;
    Texts texts;
    Tags tags;
    TemplateFiles templates;
    Json index;
    Project project;
};

}  // namespace content

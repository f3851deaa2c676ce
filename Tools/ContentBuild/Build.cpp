/*
 * Runs a whole build, unless a digest of the sources, the art kit, the tool version and the kind
 * of build shows that nothing has changed since the last good one.
 */
#include "Tools/ContentBuild/Build.h"

#include "Engine/Scene/Application.h"
#include "Tools/ContentBuild/Run.h"

namespace content {

Outcome build(const Options& options) {
    Sources sources(options.roots);
    Output output(options.output);
    const std::string inputs = digest(fmt::format("{} {} {} {}", sources.hash(), hashOfKit(options.art.kit),
                                                  options.toolVersion, options.isComplete));
    if (output.isUpToDate(inputs)) return {};

    Report report;
    // With a file unread, all that refers to it would look wrong too.
    if (!sources.parse(report)) return {report.mistakes()};

    const engine::Application application;
    Run(options, sources, output, report).carryOut();
    const std::vector<std::string> mistakes = report.mistakes();
    // After mistakes the digest is withheld, so the same content is not taken for up to date next
    // time and its mistakes are reported again.
    output.finish(mistakes.empty() ? inputs : "");
    return {mistakes, output.filesWritten()};
}

}  // namespace content

#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "Tools/ContentBuild/Support/Files.h"

namespace content {

/// The folder of built content. A ledger in it says what each file was made from, so that only changed files are
/// made again. Safe to use from several threads.
class Output {
public:
    explicit Output(Path folder);

    const Path& path() const { return folder; }

    /// Writes what `make` returns, unless the file was last made from the same ingredients.
    void put(const std::string& file, std::string_view ingredients, const std::function<std::string()>& make);
    void put(const std::string& file, const std::string& bytes);

    /// Whether the last run succeeded with the same inputs and all its files are still there.
    bool isUpToDate(const std::string& inputs) const;

    /// Removes the files of earlier runs that this one did not put, and stores the ledger. `inputs` is the digest of
    /// everything the run read, or empty when it failed.
    void finish(const std::string& inputs);

    int filesWritten() const { return written; }

private:
    using Ledger = std::map<std::string, std::string>;

    Path folder;
    std::string lastInputs;
    Ledger lastRun;
    Ledger thisRun;
    int written = 0;
    std::mutex mutex;
};

}  // namespace content

#include "Tools/ContentBuild/Support/Output.h"

#include <algorithm>
#include <sstream>

#include "Engine/Core/Content.h"

namespace content {

namespace fs = std::filesystem;

namespace {
/// Its first line is the digest of the inputs; every other line is a digest, a space and a file.
constexpr auto ledgerName = ".ledger";
}  // namespace

Output::Output(Path where) : folder(std::move(where)) {
    if (!fs::exists(folder / ledgerName)) return;
    std::istringstream lines(engine::readFile(folder / ledgerName));
    std::getline(lines, lastInputs);
    for (std::string hash, file; lines >> hash >> std::ws && std::getline(lines, file);) lastRun[file] = hash;
}

void Output::put(const std::string& file, std::string_view ingredients, const std::function<std::string()>& make) {
    const std::string hash = digest(ingredients);
    const auto last = lastRun.find(file);
    const bool isStale = last == lastRun.end() || last->second != hash || !fs::exists(folder / file);
    if (isStale) {
        fs::remove(folder / ledgerName);  // It no longer tells the truth, and this run may be interrupted.
        writeFile(folder / file, make());
    }
    const std::scoped_lock lock(mutex);
    thisRun[file] = hash;
    if (isStale) ++written;
}

void Output::put(const std::string& file, const std::string& bytes) {
    put(file, bytes, [&] { return bytes; });
}

bool Output::isUpToDate(const std::string& inputs) const {
    return inputs == lastInputs &&
           std::ranges::all_of(lastRun, [&](const auto& entry) { return fs::exists(folder / entry.first); });
}

void Output::finish(const std::string& inputs) {
    for (const auto& [file, hash] : lastRun) {
        if (!thisRun.contains(file)) fs::remove(folder / file);
    }
    std::string ledger = inputs + '\n';
    for (const auto& [file, hash] : thisRun) ledger += hash + ' ' + file + '\n';
    writeFile(folder / ledgerName, ledger);
}

}  // namespace content

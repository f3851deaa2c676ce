#pragma once

#include <fmt/format.h>

#include <mutex>
#include <vector>

#include "Tools/ContentBuild/Support/Values.h"

namespace content {

/// The mistakes of one run. Safe to use from several threads.
class Report {
public:
    void add(std::string message);

    template <class... Args>
    void add(Origin where, fmt::format_string<Args...> format, Args&&... args) {
        add(where.prefix() + fmt::format(format, std::forward<Args>(args)...));
    }

    /// Runs one step, and notes what it throws so that the run can go on. A failure that knows no origin of its own
    /// is put down to `where`. False when the step failed.
    bool attempt(Origin where, auto&& step) {
        try {
            step();
            return true;
        } catch (const engine::JsonError& mistake) {
            add(mistake.what());
        } catch (const std::exception& failure) {
            add(where.prefix() + failure.what());
        }
        return false;
    }

    /// By file and line, and each once, however often its template was used.
    std::vector<std::string> mistakes() const;

private:
    std::vector<std::string> messages;
    mutable std::mutex mutex;
};

}  // namespace content

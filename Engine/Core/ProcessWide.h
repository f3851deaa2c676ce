#pragma once

#include <functional>

namespace engine {

/// Puts static variables back to their start values when the application ends, so that a test can relaunch the game
/// in the same process. Define one in the source file, after the variables' definitions:
///
///     const engine::ProcessWide processWide(Universe::initialized, Universe::Language);
///
/// A `Ref` needs none, and neither does an `Event`: they empty themselves as the objects go.
class ProcessWide {
public:
    template <class... Variables>
    explicit ProcessWide(Variables&... variables) {
        (remember(variables), ...);
    }

    static void resetAll();

private:
    template <class T>
    static void remember(T& variable) {
        add([&variable, start = variable] { variable = start; });
    }
    static void add(std::function<void()> reset);
};

}  // namespace engine

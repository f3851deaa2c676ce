#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// A component that writes down what happens to it, as "Object.hook".
class Probe final : public Component {
public:
    static void describe(Fields<Probe>& fields);

    static inline std::vector<std::string> journal;
    /// Called with each hook's name after it is written down.
    std::function<void(std::string_view)> react;

    int number = 0;
    Ref<Object> other;
    Event<> m_onPoke;

    void note(const std::string& what);

private:
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

}  // namespace engine

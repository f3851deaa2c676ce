#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Application.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"

namespace engine {

/// A bare application on a simulated clock, with scenes written as JSON in the test. An error in the log fails the
/// test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void addScene(const std::string& name, std::string_view objects);
    /// Loads the objects as the main scene and runs its first frame.
    void open(std::string_view objects);
    void run(int frames = 1) { application->simulate(frames); }
    /// Also finds inactive objects.
    static Ref<Object> find(std::string_view name);
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    std::optional<Application> application;

private:
    std::vector<std::string> errors;
    LogSink formerSink;
};

}  // namespace engine

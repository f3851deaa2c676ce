/*
 * Sets up a bare application for engine tests, loads JSON scenes into it and finds their objects.
 * Errors are collected from before the application starts until after it is gone, so those logged
 * while it shuts down also fail the test.
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Content.h"
#include "Engine/Core/Random.h"

namespace engine {

EngineTest::EngineTest() {
    formerSink = redirectLog([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::error) errors.emplace_back(message);
    });
    application.emplace();
    provide<Clock, SimulatedClock>();
    Random::seed(1);
}

EngineTest::~EngineTest() {
    application.reset();
    redirectLog(formerSink);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::addScene(const std::string& name, std::string_view objects) {
    content().addDocument("scene", name, Json::parse(objects));
}

void EngineTest::open(std::string_view objects) {
    addScene("test", objects);
    scenes().load("test");
    run();
}

Ref<Object> EngineTest::find(std::string_view name) {
    Ref<Object> found;
    for (const auto& scene : scenes().all()) {
        scene->root->forEachInTree(Search::includeInactive, [&](Object& object) {
            // The walk goes on after a match, so the check on found keeps the first one.
            if (!found && object.name == name) found = &object;
        });
    }
    return found;
}

}  // namespace engine

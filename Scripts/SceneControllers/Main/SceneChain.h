#pragma once

#include <string>

#include "Engine/Scene/Template.h"

namespace Kelvara::tolvane {

/// What the scenes around the game share on their way from one to the next.
class SceneChain {
public:
    SceneChain() = delete;

    /// The build index that lies so many scenes after the running one.
    static int indexAhead(int steps);

    /// Destroys the running scene's cursor at once, so that nothing more can be pressed, and asks for another scene.
    static void leaveFor(std::string sceneName);
    /// The same for the next scene in build order.
    static void leaveForNext();

    /// Makes the input controller, unless an earlier scene has.
    static void provideInputController(const engine::Template& prefab);
};

}  // namespace Kelvara::tolvane

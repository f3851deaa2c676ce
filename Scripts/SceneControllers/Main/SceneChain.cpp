/*
 * Requests scene loads by name or by build index, and in both cases destroys the virtual mouse
 * before asking.
 */
#include "Scripts/SceneControllers/Main/SceneChain.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/VirtualMouseManager.h"

namespace Kelvara::tolvane {
namespace {

void destroyVirtualMouse() {
    if (VirtualMouseManager::instance) VirtualMouseManager::instance->object().destroyNow();
}

}  // namespace

int SceneChain::indexAhead(int steps) { return engine::scenes().main().buildIndex + steps; }

void SceneChain::leaveFor(std::string sceneName) {
    destroyVirtualMouse();
    engine::scenes().load(std::move(sceneName));
}

void SceneChain::leaveForNext() {
    destroyVirtualMouse();
    engine::scenes().load(indexAhead(1));
}

void SceneChain::provideInputController(const engine::Template& prefab) {
    // While an instance exists the prefab is left alone, so a scene can call this at its start
    // without making a second controller.
    if (!InputController::instance) engine::instantiate(prefab);
}

}  // namespace Kelvara::tolvane

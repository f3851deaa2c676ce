#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Parrts/EntranceIndexDataSet.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Kelvara::tolvane {

/// Shows one of a list of sprites on its object.
class SpriteChanger final : public engine::Component {
public:
    static void describe(engine::Fields<SpriteChanger>& fields);

    std::vector<engine::Sprite> sprites;
    engine::Template sePrefab;
    engine::Clip seClip;
    std::vector<StartIndexDataSet> enterChanges;  ///< The sprite to start with, by the entrance taken.

    /// An index outside the list is ignored.
    void changeSprite(int index);
    /// -1 before the first change.
    int spriteIndex() const { return _spriteIndex; }

    void startChangingSE();
    void stopChangingSE();

private:
    void onWake() override;
    void onStart() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Object> seInst;
    int _spriteIndex = -1;
};

}  // namespace Kelvara::tolvane

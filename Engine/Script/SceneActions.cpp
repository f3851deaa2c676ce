// The general actions that reach into the scene. Only scene files name them, so they have no header.

#include "Engine/Script/Action.h"
#include "Engine/Tween/TweenAnimation.h"

namespace engine {
namespace {

/// `Show: Lamp` or `Hide: [Lamp, Glow]` activates or deactivates objects. Destroyed ones are passed over.
template <bool isActive>
class Activation final : public Action {
public:
    static void describe(Fields<Activation>& fields) {
        ENGINE_FIELDS(fields, objects);
        fields.shorthand("objects");
    }

private:
    void enter() override {
        for (const Ref<Object>& object : objects)
            if (object) object->setActive(isActive);
        finish();
    }

    std::vector<Ref<Object>> objects;
};

/// `Call: "Door:open"` or `Call: [{"Bell:setEnabled": true}, "Door:open"]` calls bound operations.
class CallOperations final : public Action {
public:
    static void describe(Fields<CallOperations>& fields) {
        ENGINE_FIELDS(fields, calls);
        fields.shorthand("calls");
    }

private:
    void enter() override {
        calls.raise();
        finish();
    }

    Event<> calls;
};

/// `PlayTween: Lid` plays a tween animation from its start and waits for its end, unless `wait` is false.
class PlayTween final : public Action {
public:
    static void describe(Fields<PlayTween>& fields) {
        ENGINE_FIELDS(fields, animation, wait);
        fields.shorthand("animation");
    }

private:
    std::string errorCheck() const override { return animation ? "" : "there is no `animation` to play"; }
    void enter() override {
        animation->restart();
        if (!wait) finish();
    }
    void update() override {
        if (!animation || !animation->isPlaying()) finish();
    }

    Ref<TweenAnimation> animation;
    bool wait = true;
};

using Show = Activation<true>;
using Hide = Activation<false>;
using Call = CallOperations;

ENGINE_ACTION(Show);
ENGINE_ACTION(Hide);
ENGINE_ACTION(Call);
ENGINE_ACTION(PlayTween);

}  // namespace
}  // namespace engine

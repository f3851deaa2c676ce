#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Platform/Crypto.h"
#include "Engine/Platform/SystemLanguage.h"

namespace engine {
class Box;
class Camera;
class Canvas;
class CanvasGroup;
class LetterSpacing;
class Object;
class Selectable;
class Template;
struct Clip;
}  // namespace engine

namespace Kelvara::tolvane {

class PlayerNaviPoint;
class Waypoints;

/// Helpers that many screens and gadgets share.
class CommonHelper {
public:
    CommonHelper() = delete;

    // Directions and numbers

    /// A path's points, beginning at the end nearer to `start`. `naviPoint` becomes the stop at the other end, if any.
    static std::vector<engine::Ref<engine::Object>> makeWaypoints(engine::Vec3 start, const Waypoints& master,
                                                                  engine::Ref<PlayerNaviPoint>& naviPoint);
    /// How many ways the cart can face.
    static constexpr int directionCount = 16;
    /// The direction of a movement: 1 is down, and the numbers go clockwise to 16. `resultWhenStill` + 1 for none.
    static int VectorToDir16(engine::Vec2 movement, int resultWhenStill);
    /// The clockwise angle between two vectors, in degrees from 0 to below 360.
    static float SignedAngle(engine::Vec2 from, engine::Vec2 to);
    /// The turn about z, in degrees from 0 down towards -360, of a hand that goes round once in `orbitTime` seconds.
    static float mathClockRot(std::int64_t milliseconds, float orbitTime);
    /// The whole turns that such a hand has made.
    static int mathClockTrip(std::int64_t milliseconds, float orbitTime);
    /// `maxPower` at the target, falling evenly to 0 at the radius.
    static float mathStrength(engine::Vec2 position, engine::Vec2 target, float maxPower, float radius);
    /// The largest number of so many digits: 9, 99, 999…
    static int mathParamCountMax(int digitCount);
    static float decibelToLinear(float decibels);
    /// The usual rate that a reported one stands for: 59 is 60.
    static int normalizedRefreshRate(int hertz);
    static void intSwap(int& a, int& b) { std::swap(a, b); }
    /// Distinct numbers from `first` to `last`, both included: `count` of them, or as many as there are.
    static std::vector<int> getUniqRandomNumbers(int first, int last, int count);

    /// Mixes the first `length` elements, or all. Each swaps with any other, so not all orders are equally likely.
    static void Shuffle(auto& elements, int length = std::numeric_limits<int>::max()) {
        length = std::min(length, static_cast<int>(std::size(elements)));
        for (int i = 0; i < length; ++i) std::swap(elements[i], elements[engine::Random::range(0, length)]);
    }

    // Language

    /// The device's language, as `supportLanguage` maps it.
    static engine::SystemLanguage autoLanguageSelect();
    /// Japanese and both Chinese stay; every other language becomes English.
    static engine::SystemLanguage supportLanguage(engine::SystemLanguage language);
    /// Spaces letters in Japanese and Chinese only. Unset effects are passed over.
    static void setEnableLetterSpacingByLanguage(const engine::Ref<engine::LetterSpacing>& effect);
    static void setEnableLetterSpacingByLanguage(const std::vector<engine::Ref<engine::LetterSpacing>>& effects);

    // Panels and objects

    /// On is visible, interactable and blocking; off is none of these. With `isVisibilityOnly` only the alpha changes.
    static void setEnableCanvasGroup(const engine::Ref<engine::CanvasGroup>& group, bool isOn,
                                     bool isVisibilityOnly = false);
    /// The same without the alpha.
    static void setEnableInteractableCanvasGroup(const engine::Ref<engine::CanvasGroup>& group, bool isOn);
    static void setCanvasGroupSettings(const engine::Ref<engine::CanvasGroup>& group, bool isOn,
                                       bool ignoreParentGroups);
    /// Whether `candidate` lies above the object.
    static bool isParentObject(const engine::Object& object, const engine::Object& candidate);
    /// Activates the object at that index, if there is one, and deactivates the others.
    static void showOnly(const std::vector<engine::Ref<engine::Object>>& objects, int index);
    /// Adds an active copy of a list's hidden model row to the end of that list.
    static engine::Ref<engine::Object> addRow(const engine::Ref<engine::Object>& model);
    /// At the end of the frame.
    static void destroyChildObject(const engine::Object& parent);
    /// At once, the last child first.
    static void destroyImmediateChildObject(const engine::Object& parent);

    // Coordinates. Screen positions are pixels, and the virtual mouse's are canvas units, both from the lower left.

    /// Where a point of the stage appears in an element's own space. Zero when either camera is missing.
    static engine::Vec2 worldToScreenPosition(const engine::Ref<engine::Camera>& stageCamera,
                                              engine::Vec3 worldPosition, const engine::Ref<engine::Camera>& uiCamera,
                                              const engine::Box& element);
    /// From canvas units to the screen; unchanged without a canvas.
    static engine::Vec2 uiVirtualPositionToRealPosition(const engine::Ref<engine::Canvas>& canvas,
                                                        engine::Vec2 position);
    /// From the interface's world to the screen.
    static engine::Vec2 uiWorldPositionToCanvasScreenPosition(const engine::Canvas& canvas, engine::Vec2 worldPosition);
    /// From the screen to an element's own space.
    static engine::Vec2 uiWorldPositionToLocalScreenPosition(const engine::Canvas& canvas, const engine::Box& element,
                                                             engine::Vec2 screenPosition);
    /// The element's middle, on the screen.
    static engine::Vec2 uiElementPointerPosition(const engine::Canvas& canvas, const engine::Box& element);
    /// The element's middle, in the interface's world.
    static engine::Vec2 getUIElementLocalPosition(const engine::Canvas& canvas, const engine::Box& element);
    /// A screen position measured from the element's lower left corner; nothing without a camera.
    static std::optional<engine::Vec2> mathScreenPosToUINonePivotLocalPosition(
        const engine::Box& element, engine::Vec2 screenPosition, const engine::Ref<engine::Camera>& camera);
    /// By how much a picture of 1920 by 1080 is scaled to fit the screen.
    static float screenScaling();
    static bool InCircle(engine::Vec2 center, float radius, engine::Vec2 position) {
        return glm::distance(center, position) <= radius;
    }

    // Hit tests. They look through texts.

    /// Counts the interface objects at a position in canvas units. `element` becomes the interactable control that a
    /// pointer there would reach, or unset.
    static int PointerIsOverUI(const engine::Canvas& canvas, engine::Vec2 position,
                               engine::Ref<engine::Object>& element);
    /// Whether the button can really be pressed: active, interactable, and the first thing hit at its middle.
    static bool checkUIButtonActive(const engine::Canvas& canvas, const engine::Selectable& button);
    /// Whether the element's lower left or upper right corner is in view.
    static bool checkUIVisible(const engine::Camera& uiCamera, const engine::Box& element);

    // Sound effects. Each plays on a copy of a template that has an audio source; without a parent, the copy survives
    // scene loads. Without the template or the clip, nothing is made.

    /// Destroys the copy when the clip has ended.
    static engine::Task<> audioPlayAndDestroy(const engine::Template& source, const engine::Clip& clip,
                                              const engine::Ref<engine::Object>& parent = {});
    /// Returns the copy, for `audioStopAndDestroy`.
    static engine::Ref<engine::Object> audioStartPlay(const engine::Template& source, const engine::Clip& clip,
                                                      const engine::Ref<engine::Object>& parent = {});
    /// Does nothing when the copy is gone.
    static void audioStopAndDestroy(const engine::Ref<engine::Object>& copy);

    // Tasks

    /// Whether any has been cancelled.
    static bool checkCancelTokensCanceled(const std::vector<engine::CancelSource>& sources);
    static void setCancelAllCancelToken(std::vector<engine::CancelSource> sources);

    // Text

    /// In circled digits, padded with circled zeros. A value below 1 has no digits of its own.
    static std::string intToBallNumbers(int value, int digitCount);
    /// The scene's name, then each name with its index among its siblings: "/quay/Stage0/Item3".
    static std::string GetHierarchyPath(const engine::Object& object);
    /// As Base64, or else as uppercase hexadecimal.
    static std::string GetHashString(engine::crypto::HashKind kind, std::string_view text, bool isBase64);
    static std::string uniqueID() { return engine::crypto::newGuid(); }
    static std::string getOSStr();
    /// Whether it holds nothing but ASCII letters and digits.
    static bool chekcAlphaNumeric(std::string_view text);
};

}  // namespace Kelvara::tolvane

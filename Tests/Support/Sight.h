#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"

// What a player can see of an object and reach with a pointer. Positions are screen pixels.
namespace Kelvara::tolvane::sight {

/// Every object that a path of `Game` fits, in scene and tree order.
std::vector<engine::Ref<engine::Object>> objectsAt(std::string_view path);

bool isShown(const engine::Object& object);
/// The texts shown on and below the object.
std::vector<std::string> textsIn(const engine::Object& top);

/// The part of the screen that an interface object's box covers, or that lies around a stage object's collider.
engine::Rect areaOf(const engine::Object& object);
/// The part of the screen that a stage object's sprite covers. Empty without a sprite.
engine::Rect pictureOf(const engine::Object& object);
/// Whether the two parts of the screen have more than an edge in common.
bool overlap(const engine::Rect& one, const engine::Rect& other);
engine::Vec2 middleOf(const engine::Object& object);
/// What a press there would land on: the front-most interface object, else the front-most collider's. May be unset.
engine::Ref<engine::Object> objectUnder(engine::Vec2 position);
/// A spot where a press reaches the object, its middle if possible.
std::optional<engine::Vec2> pressPointOf(const engine::Object& object);
/// For an object without such a spot, the reason.
std::string whyNotPressable(const engine::Object& object);

}  // namespace Kelvara::tolvane::sight

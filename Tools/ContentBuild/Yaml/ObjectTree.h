#pragma once

#include "Tools/ContentBuild/Support/Values.h"

// Edits to the description of an object and those below it.
namespace content {

/// The object below this one at a path such as "Frame/Label", whose first step may lie at any depth. Fails at `where`
/// when there is none, or more than one.
Json& descendantAt(Json& object, std::string_view path, const Json& where);

/// Sets a member of an object. Maps are merged at every depth, and anything else is replaced.
void mergeMember(Json& object, Json::Member member);

/// Removes the component, or else the descendant, of that name.
void removePart(Json& object, const Json& name);

/// Whether a list entry is the word `slot`, which marks where a template's users put their children.
bool isSlot(const Json& entry);
/// Whether there is a slot anywhere in the value.
bool hasSlot(const Json& value);
/// Puts children in the place of the object's slot, or after its own children when it has none.
void fillSlot(Json& object, Json::Array children, bool staysOpen);
/// Adds children after the object's own.
void appendChildren(Json& object, Json::Array children);

}  // namespace content

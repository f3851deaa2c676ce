/*
 * Combines fading and interaction switches down a tree. A canvas walk applies them through
 * passDown(), while allowInteraction() climbs from a single object without a walk. Waking adds the
 * group to the list in which walks look for groups that ignore their parents.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/UI/Interface.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Fields<CanvasGroup>& fields) {
    fields.field<&CanvasGroup::opacity>("alpha");
    ENGINE_FIELDS(fields, interactable, blocksRaycasts, ignoreParentGroups);
    fields.property<&CanvasGroup::setShown>("shown");
    ENGINE_OPERATIONS(fields, setAlpha, setShown);
}

void CanvasGroup::setShown(bool isShown) {
    opacity = isShown ? 1 : 0;
    interactable = blocksRaycasts = isShown;
}

bool CanvasGroup::allowInteraction(const Object& object) {
    for (const Object* above = &object; above; above = above->parent()) {
        const CanvasGroup* group = above->peek<CanvasGroup>();
        if (!group || !group->isEnabled()) continue;
        if (!group->interactable) return false;
        // Comes after the group's own check, so a group that ignores its parents can still refuse.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::passDown(Surface& surface) const {
    // A group at 0.5 inside another at 0.5 ends at 0.25, or at 0.5 if it ignores its parents.
    surface.alpha = clamp01(opacity) * (ignoreParentGroups ? 1 : surface.alpha);
    surface.interactable = interactable && (ignoreParentGroups || surface.interactable);
    surface.blocksRaycasts = blocksRaycasts && (ignoreParentGroups || surface.blocksRaycasts);
}

void CanvasGroup::onWake() { service<Interface>().groups.emplace_back(this); }

}  // namespace engine

/*
 * Keeps the tree of objects and works out their place in the world. A holder owns its children
 * through its list; a move takes the object out with `detach`, puts it in with `adopt` and ends
 * with a refresh by the world. World position, angle and scale are computed by climbing the
 * parents at each call. A scene's root is an object too, but `parent` hides it, so coordinates end
 * just below it.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) { setLife(Life::begin()); }

Object::~Object() { life().markDead(); }

std::string Object::label() const { return holder ? holder->label() + '/' + name : name; }

const Scene& Object::scene() const {
    if (rootOf) return *rootOf;
    // An object with no root above it counts as part of the main scene.
    return holder ? holder->scene() : scenes().main();
}

// Follows only the first child whose name matches. With two children named "Row", the path
// "Row/Label" is unset when the first lacks a "Label", even if the second has one.
Ref<Object> Object::child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& candidate : childList) {
        if (candidate->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref(candidate.get()) : candidate->child(path.substr(slash + 1));
    }
    return {};
}

bool Object::isBelow(const Object& ancestor) const {
    return holder && (holder == &ancestor || holder->isBelow(ancestor));
}

int Object::siblingIndex() const {
    if (!holder) return 0;
    const Children& siblings = holder->childList;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    if (!holder) return;
    Children& siblings = holder->childList;
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Shifts only the objects between the two places and keeps their order: moving A from 0 to 2
    // in A B C D gives B C A D.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    world().noteTreeChange();
}

void Object::setParent(Ref<Object> newParent, bool keepWorldPose) {
    // Such a move would cut the branch off into a ring that no scene holds.
    if (newParent && (newParent == this || newParent->isBelow(*this)))
        throw std::logic_error("an object cannot be put below itself");
    moveUnder(newParent ? *newParent : *scene().root, keepWorldPose);
}

void Object::keepAcrossLoads() { moveUnder(*scenes().persistent().root, true); }

void Object::moveUnder(Object& newHolder, bool keepWorldPose) {
    if (isDying) return;
    // Read before `detach`, while the old parents can still be climbed.
    const Vec3 oldPosition = position();
    const float oldAngle = worldAngle();
    const Vec3 oldScale = worldScale();
    newHolder.adopt(detach());
    if (keepWorldPose) {
        setPosition(oldPosition);
        setWorldAngle(oldAngle);
        // A world scale of 6 under an inherited 2 becomes a local 3. An inherited 0 can't be
        // divided out, so that axis keeps its local scale.
        const Vec3 inherited = newHolder.worldScale();
        for (int axis = 0; axis < Vec3::length(); ++axis)
            if (inherited[axis] != 0) localScale[axis] = oldScale[axis] / inherited[axis];
    }
    world().refresh(*this);
}

// Leaves the active flags as they are. Whoever wants the child to wake must have the world refresh
// it afterwards.
void Object::adopt(std::unique_ptr<Object> newChild) {
    newChild->holder = this;
    childList.push_back(std::move(newChild));
}

// The holder must be set and must list this object. The result is then its only owner, so dropping
// it destroys the object.
std::unique_ptr<Object> Object::detach() {
    // From the back: lists are usually emptied last row first.
    Children& siblings = std::exchange(holder, nullptr)->childList;
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& other) { return other.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    // The `base` of a reverse iterator lies one past its element, so it is stepped on by one first
    // to name the element itself.
    siblings.erase(std::next(place).base());
    return self;
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf, active) != active) world().refresh(*this);
}

void Object::updateActiveFlags() {
    // Reads the holder's flag, which must be up to date, hence the walk from the top down. A root
    // counts through `rootOf`; a detached object has neither and is inactive with everything below
    // it.
    activeInHierarchy = activeSelf && !isDying && (holder ? holder->activeInHierarchy : rootOf != nullptr);
    for (const auto& below : childList) below->updateActiveFlags();
}

void Object::destroy() { world().destroyLater(*this); }
void Object::destroyNow() { world().destroyNow({this}); }

Affine Object::localToParent() const {
    const Vec2 place = localPosition();
    if (localAngles == Vec3(0)) return {{localScale.x, 0}, {0, localScale.y}, place};
    const Vec3 radians = localAngles * radiansPerDegree;
    const Vec2 turned(std::cos(radians.z), std::sin(radians.z));
    // Applied after the turn about z, along the parent's axes: 60 degrees about y halves the
    // extent along the parent's x, whatever the angle about z.
    const Vec2 foreshortening(std::cos(radians.y), std::cos(radians.x));
    return {turned * foreshortening * localScale.x, Vec2(-turned.y, turned.x) * foreshortening * localScale.y, place};
}

Affine Object::localToWorld() const { return parent() ? parent()->localToWorld() * localToParent() : localToParent(); }

Vec3 Object::position() const {
    float depth = 0;
    for (const Object* object = this; object; object = object->parent()) depth += object->offset.z;
    return {localToWorld().origin, depth};
}

void Object::setPosition(Vec3 world) {
    if (!parent()) return setLocalPosition(world);
    // Only x and y go back through the parent's transform. Depth is a plain difference: 5 in the
    // world under a parent at 3 is 2 here.
    setLocalPosition({parent()->localToWorld().inverse().point(world), world.z - parent()->position().z});
}

float Object::worldAngle() const { return localAngles.z + (parent() ? parent()->worldAngle() : 0); }
void Object::setWorldAngle(float degrees) { localAngles.z = degrees - (parent() ? parent()->worldAngle() : 0); }
Vec3 Object::worldScale() const { return parent() ? parent()->worldScale() * localScale : localScale; }

}  // namespace engine

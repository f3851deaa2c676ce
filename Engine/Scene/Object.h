#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace engine {

class Component;
struct Scene;

/// Lets a component (an interface rectangle) move the point from which its object's position is measured.
class Placement {
public:
    /// In the parent's space.
    virtual Vec2 origin() const = 0;

protected:
    ~Placement() = default;
};

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { activeOnly, includeInactive };

/// A named node of a scene: a place in space, components and children. Depth (z) adds up through the parents and is
/// neither turned nor scaled; a turn about x or y only foreshortens.
class Object final : public Owner {
public:
    using Children = std::vector<std::unique_ptr<Object>>;

    explicit Object(std::string name);
    ~Object() override;

    std::string name;
    /// "scene/Parent/Child".
    std::string label() const override;
    const Scene& scene() const;

    // The tree.

    /// Null at the top of a scene.
    Object* parent() const { return holder && holder->holder ? holder : nullptr; }
    /// Don't create, move or immediately destroy children while walking this.
    const Children& children() const { return childList; }
    /// The child of that name, or the descendant at a path such as "Row/Label". Unset when there is none.
    Ref<Object> child(std::string_view path) const;
    /// True for a parent, a parent's parent and so on; false for the object itself.
    bool isBelow(const Object& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Moves to the end of another's children; with no parent, to the top of its scene.
    void setParent(Ref<Object> newParent, bool keepWorldPose = true);

    // Existence.

    bool isActiveSelf() const { return activeSelf; }
    /// Active itself, under parents that all are.
    bool isActive() const { return activeInHierarchy; }
    /// Wakes and enables, or disables, the components here and below before it returns.
    void setActive(bool active);
    /// At the end of the frame, with everything below it. Until then it is alive and running.
    void destroy();
    /// At once; the memory still lasts to the end of the frame.
    void destroyNow();
    /// Moves to the top of the scene that no load replaces.
    void keepAcrossLoads();

    // Components.

    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }
    /// The first component of that class or interface; unset when there is none.
    template <class T>
    Ref<T> get() const {
        return {peek<T>(), life()};
    }
    /// The same as a pointer, for use on the spot.
    template <class T>
    T* peek() const;
    template <class T>
    std::vector<Ref<T>> getAll() const;
    /// The nearest one here or above.
    template <class T>
    Ref<T> getInParents() const;
    /// The first one here or below, depth first.
    template <class T>
    Ref<T> getInChildren(Search search = Search::activeOnly) const;
    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::activeOnly) const;
    /// Calls `visit(Object&)` here and below, parents first. It must not change the tree.
    void forEachInTree(Search search, auto&& visit) const {
        if (search == Search::activeOnly && !isActive()) return;
        visit(const_cast<Object&>(*this));
        for (const auto& below : childList) below->forEachInTree(search, visit);
    }

    // Place.

    Vec3 localAngles{};  ///< Degrees, counter-clockwise about z.
    Vec3 localScale{1, 1, 1};
    Vec3 offset{};                         ///< The local position, less the placement's origin.
    const Placement* placement = nullptr;  ///< Set by a component of this object.

    Vec3 localPosition() const { return placement ? offset + Vec3(placement->origin(), 0) : offset; }
    void setLocalPosition(Vec3 position) { offset = placement ? position - Vec3(placement->origin(), 0) : position; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    /// Degrees about z, the parents' included.
    float worldAngle() const;
    void setWorldAngle(float degrees);
    Vec3 worldScale() const;
    Affine localToParent() const;
    Affine localToWorld() const;

private:
    friend class World;
    friend class Builder;
    friend class PathFinder;
    friend class Scenes;

    void adopt(std::unique_ptr<Object> newChild);
    std::unique_ptr<Object> detach();
    void moveUnder(Object& newHolder, bool keepWorldPose);
    void updateActiveFlags();

    Object* holder = nullptr;  ///< The parent, or the scene's unseen root.
    const Scene* rootOf = nullptr;
    Children childList;
    std::vector<std::unique_ptr<Component>> componentList;
    std::shared_ptr<const Json> description;  ///< What it was built from, and what its copies are built from.
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isDying = false;
};

template <class T>
T* Object::peek() const {
    for (const auto& component : componentList)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::getAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : componentList)
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, life());
    return all;
}

template <class T>
Ref<T> Object::getInParents() const {
    for (const Object* object = this; object; object = object->parent())
        if (T* found = object->peek<T>()) return {found, object->life()};
    return {};
}

template <class T>
Ref<T> Object::getInChildren(Search search) const {
    if (search == Search::activeOnly && !isActive()) return {};
    if (T* found = peek<T>()) return {found, life()};
    for (const auto& below : childList)
        if (auto found = below->getInChildren<T>(search)) return found;
    return {};
}

template <class T>
std::vector<Ref<T>> Object::getAllInChildren(Search search) const {
    std::vector<Ref<T>> all;
    forEachInTree(search, [&](const Object& object) {
        for (auto& found : object.getAll<T>()) all.push_back(std::move(found));
    });
    return all;
}

}  // namespace engine

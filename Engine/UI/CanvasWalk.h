#pragma once

#include <vector>

#include "Engine/UI/Widget.h"

namespace engine {

/// Goes through the running widgets of a canvas from back to front. Once its lists have grown it allocates nothing.
class CanvasWalk {
public:
    /// Whether a surface is of any interest. What lies below one that isn't is passed over, so a hidden screen costs as
    /// much as one object, unless a group in it ignores its parents.
    using Filter = bool (*)(const Surface&);

    /// Calls `visit(Widget&, const Surface&)` for the widgets on the surfaces that `matters` lets through.
    void run(const Object& root, Filter matters, auto visit) {
        collect(root, matters);
        for (const Stop& stop : stops)
            for (Widget* widget : stop.box->widgets())
                if (widget->isRunning()) visit(*widget, stop.surface);
    }

private:
    struct Stop {
        const Box* box;
        Surface surface;
    };
    struct Lifted {
        int order;
        const Object* object;
        Surface inherited;
    };

    void collect(const Object& root, Filter matters);
    void descend(const Object& object, Surface surface, Filter matters);
    bool lift(const Object& object, const Surface& inherited);

    std::vector<Stop> stops;
    std::vector<Lifted> lifted;
    std::vector<const Object*> independent;  ///< The objects of the groups that ignore their parents.
};

}  // namespace engine

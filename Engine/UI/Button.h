#pragma once

#include "Engine/UI/Selectable.h"

namespace engine {

/// A control that raises an event when it is clicked or submitted.
class Button : public Selectable {
public:
    static void describe(Fields<Button>& fields);

    Event<> onClick;

    void onSubmit() override { onClick.raise(); }
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Scripts/SceneControllers/Main/UIPanelNames.h"

namespace Kelvara::tolvane {

/// The panels that `GameSystem::openUIPanel` opens and closes. Each plugs itself in when it wakes:
///
///     MenuPanels::plugIn(UIPanelNames::Map, this, &UIMapView::open, &UIMapView::close);
///
/// and counts as missing again once it is destroyed.
class MenuPanels final : public engine::Service {
public:
    /// `open` and `close` are member functions, or callables that take the panel. The panel's own `isOpen`, a flag or a
    /// function, tells its state; `open` is only called while it is closed, and `close` while it is open.
    template <class Panel>
    static void plugIn(UIPanelNames name, Panel* panel, auto open, auto close) {
        engine::service<MenuPanels>().panels[name] = {
            .owner = panel,
            .isOpen = [panel] { return std::invoke(&Panel::isOpen, *panel); },
            .open = [panel, open] { static_cast<void>(std::invoke(open, *panel)); },
            .close = [panel, close] { static_cast<void>(std::invoke(close, *panel)); },
        };
    }

private:
    friend class GameSystem;

    struct Plug {
        engine::Ref<engine::Owner> owner;
        std::function<bool()> isOpen;
        std::function<void()> open;
        std::function<void()> close;
    };
    std::map<UIPanelNames, Plug> panels;
};

}  // namespace Kelvara::tolvane

#pragma once

#include <string>

#include "Engine/Core/Task.h"
#include "Engine/Platform/Http.h"

namespace Kelvara::tolvane {

/// A support request.
struct HelpDeskSendForm {
    std::string email;
    std::string text;

    /// What the player typed, with a description of the device, the stored save and the token.
    engine::HttpRequest::Form fields() const;
};

/// A request for the save that support has prepared.
struct HelpDeskReceiveForm {
    std::string email;
    std::string pin;

    /// What the player typed, with the device's id, the stored save and the token.
    engine::HttpRequest::Form fields() const;
};

/// The client of the help desk. Each exchange gives a `HelpDeskResultCode`, and outlasts the scene that began it.
class HelpDeskProtocol {
public:
    HelpDeskProtocol() = delete;

    static engine::Task<int> post(const HelpDeskSendForm& form);
    /// A reply that is a save document replaces the stored one, but for the stored cloud id.
    static engine::Task<int> post(const HelpDeskReceiveForm& form);

    static int readSendReply(std::string_view reply);
    /// A reply that is a save document replaces the stored one, but for the stored cloud id. One that holds no play is
    /// refused as unreadable.
    static int takeReceiveReply(std::string_view reply);
};

}  // namespace Kelvara::tolvane

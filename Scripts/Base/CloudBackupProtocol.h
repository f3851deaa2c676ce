#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Task.h"
#include "Scripts/Base/BackendReply.h"

namespace Kelvara::tolvane {

/// The client of the game backend, which keeps one sealed save document for each cloud id. A request that has been sent
/// goes on when the owner of its task dies; only the wait for its reply ends.
class CloudBackupProtocol {
public:
    CloudBackupProtocol() = delete;

    enum class Login {
        plain,
        creating,     ///< Makes the account if there is none.
        downloading,  ///< Also asks for the stored document.
    };

    /// The id without its hyphens, a hyphen, and the checksum of the id as it was given.
    static std::string cloudCustomID(std::string_view cloudID);

    static engine::Task<BackendReply> login(engine::Ref<engine::Owner> owner, std::string cloudID, Login kind);
    static bool isLoggedInAs(std::string_view cloudID);
    /// Replaces the document of the account that is logged in. A refused ticket ends the login.
    static engine::Task<BackendReply> upload(engine::Ref<engine::Owner> owner, std::string sealedDocument);
};

}  // namespace Kelvara::tolvane

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Service.h"

namespace engine {

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;  ///< Each as "Name: value".
    std::string body;

    using Form = std::vector<std::pair<std::string_view, std::string>>;
    /// A request whose body is the fields, in order, as URL-encoded form data.
    static HttpRequest withForm(std::string url, const Form& fields);
};

struct HttpReply {
    bool isDone = false;
    int status = 0;  ///< 0 when no whole reply came: refused, cut off, too slow, too large, or not allowed.
    std::string body;
};

/// Posts requests and moves them on once a frame, without ever waiting for the network. It speaks only HTTPS with a
/// verified certificate, or plain HTTP to this machine, and follows no redirect.
class Http final : public Service {
public:
    static constexpr std::size_t largestReply = 4 << 20;

    Http();
    ~Http() override;

    float secondsAllowed = 20;  ///< For a whole exchange, in real time.

    /// The exchange runs to its end whether or not anyone keeps the reply.
    std::shared_ptr<const HttpReply> post(const HttpRequest& request);
    bool isBusy() const { return !transfers.empty(); }

    void onPhase(Phase phase) override;

private:
    struct Transfer;
    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine

/*
 * Turns the HTTP status and body of a backend reply into a BackendReply. `read` sorts the reply
 * into an error or a success envelope, and the two readers check its shape before they take values
 * from it. A mismatch in shape is thrown as a JsonError, which `read` turns into a plain failure,
 * so callers get a result to inspect and not an exception.
 */
#include "Scripts/Base/BackendReply.h"

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {
namespace {

using engine::Json;

constexpr int httpOk = 200;

BackendReply readError(const Json& envelope) {
    if (!envelope["code"].isInteger() || !envelope["error"].isString()) envelope.fail("not an error");
    return {.errorCode = engine::saturate(envelope["errorCode"].asInteger()),
            .errorMessage = envelope["errorMessage"].asString()};
}

BackendReply readSuccess(BackendReply::Call call, const Json& envelope) {
    const Json& data = envelope["data"];
    if (envelope["code"].asInteger() != httpOk || envelope["status"].asString() != "OK" || !data.isObject())
        envelope.fail("not a success");
    BackendReply reply{.isSuccess = true};
    // The reply to an upload is not asked for a ticket, so this return must come before the ticket
    // check.
    if (call == BackendReply::Call::update) return reply;

    // The ticket goes back in a header, where anything but visible ASCII could start another.
    reply.sessionTicket = data["SessionTicket"].asString();
    const auto isVisible = [](char c) { return c > ' ' && c <= '~'; };
    if (reply.sessionTicket.empty() || !std::ranges::all_of(reply.sessionTicket, isVisible)) data.fail("no ticket");
    reply.isNewlyCreated = engine::fromJson<bool>(data["NewlyCreated"]);
    if (call == BackendReply::Call::login) return reply;

    const Json& userData = data["InfoResultPayload"]["UserData"];
    if (!userData.isObject()) data.fail("no user data");
    // An account without a stored document leaves `playData` unset, while a missing UserData
    // object has already failed above. That keeps "nothing stored" apart from "not told".
    if (const Json* entry = userData.find(BackendReply::playDataKey)) reply.playData = (*entry)["Value"].asString();
    return reply;
}

}  // namespace

BackendReply BackendReply::read(Call call, int httpStatus, std::string_view body) {
    if (httpStatus == 0) return {.errorMessage = "The service cannot be reached."};
    try {
        const Json envelope = Json::parse(body);
        // An `errorCode` in the body makes the reply an error even when the HTTP status is 200.
        return envelope.find("errorCode") || httpStatus != httpOk ? readError(envelope) : readSuccess(call, envelope);
    } catch (const engine::JsonError&) {
        return {.errorMessage = "The service's reply makes no sense."};
    }
}

}  // namespace Kelvara::tolvane

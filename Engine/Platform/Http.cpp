/*
 * Runs HTTP posts through libcurl's multi interface without holding up the frame. A post sets up a
 * transfer and hands out its reply, which the caller watches for isDone; the output phase of each
 * frame then moves the transfers on, fills in the replies of those that ended and drops them.
 * Transfer and caller share the reply, so either may let go of it first. Functions of libcurl are
 * looked up by name at each call, and the first look-up loads the library.
 */
#include "Engine/Platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// The library brings some twenty others with it, which would slow every start and which most plays never need. So it
/// is not linked, but opened when it is first called.
void* findInLibcurl(const char* function) {
    // Being static, this is tried once: a failed load is remembered, and every later call throws
    // as well.
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    void* address = library != nullptr ? dlsym(library, function) : nullptr;
    if (address == nullptr) throw std::runtime_error("The online services need libcurl, which is not installed.");
    return address;
}

// The header supplies only the function's type here; the address comes from its name as text, so
// nothing has to be linked.
#define LIBCURL(function) reinterpret_cast<decltype(&(function))>(findInLibcurl(#function))

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// The host is picked out by libcurl's own parser, so a user name such as "localhost" before an "@"
// is not taken for it. An address that cannot be parsed counts as remote, which is the stricter
// case.
bool isOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(LIBCURL(curl_url)(), LIBCURL(curl_url_cleanup));
    char* found = nullptr;
    if (LIBCURL(curl_url_set)(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (LIBCURL(curl_url_get)(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const CurlText kept(found, LIBCURL(curl_free));
    const std::string_view host = found;
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

// The size that libcurl passes second is always 1, so count is in bytes. Returning less than count
// makes libcurl fail the transfer, which leaves the status at 0.
std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* reply) {
    std::string& body = static_cast<HttpReply*>(reply)->body;
    if (body.size() + count > Http::largestReply) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

HttpRequest HttpRequest::withForm(std::string url, const Form& fields) {
    HttpRequest request{std::move(url), {"Content-Type: application/x-www-form-urlencoded"}};
    // The fields a = "x y" and b = "1&2" become "a=x%20y&b=1%262". Names are not escaped, so they
    // must be plain already.
    for (const auto& [name, value] : fields) {
        const CurlText escaped(LIBCURL(curl_easy_escape)(nullptr, value.c_str(), static_cast<int>(value.size())),
                               LIBCURL(curl_free));
        request.body.append(request.body.empty() ? "" : "&").append(name).append("=").append(escaped.get());
    }
    return request;
}

struct Http::Transfer {
    ~Transfer() {
        // The handle has to leave the multi before it is cleaned up, and the headers go last
        // because the handle refers to them without a copy.
        LIBCURL(curl_multi_remove_handle)(multi, easy);
        LIBCURL(curl_easy_cleanup)(easy);
        LIBCURL(curl_slist_free_all)(headers);
    }

    // Must stay the first member, as make_unique fills it by position.
    CURLM* multi;
    CURL* easy = LIBCURL(curl_easy_init)();
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
};

Http::Http() : multi(LIBCURL(curl_multi_init)()) {}

Http::~Http() {
    // Transfers use the multi handle in their destructors, so they go before it.
    transfers.clear();
    LIBCURL(curl_multi_cleanup)(multi);
}

std::shared_ptr<const HttpReply> Http::post(const HttpRequest& request) {
    Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>(multi));
    for (const std::string& header : request.headers)
        transfer.headers = LIBCURL(curl_slist_append)(transfer.headers, header.c_str());

    const bool isLocal = isOnThisMachine(request.url);
    CURL* easy = transfer.easy;
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_URL, request.url.c_str());
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_PROTOCOLS_STR, isLocal ? "http,https" : "https");
    // An empty proxy overrides one set in the environment, which might not reach this machine.
    if (isLocal) LIBCURL(curl_easy_setopt)(easy, CURLOPT_PROXY, "");
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_HTTPHEADER, transfer.headers);
    // The size must be set before the body: libcurl copies the body at once, and would otherwise
    // stop at its first zero byte.
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_WRITEFUNCTION, &receive);
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_WRITEDATA, transfer.reply.get());
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(secondsAllowed * 1000));
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_NOSIGNAL, 1L);
    LIBCURL(curl_easy_setopt)(easy, CURLOPT_QUICK_EXIT, 1L);  // Or giving up on a slow name look-up would wait for it.
    // A transfer that cannot start is done at once with status 0, and is dropped in the next
    // output phase.
    transfer.reply->isDone = LIBCURL(curl_multi_add_handle)(multi, easy) != CURLM_OK;
    return transfer.reply;
}

void Http::onPhase(Phase phase) {
    if (phase != Phase::output || transfers.empty()) return;
    int count = 0;
    LIBCURL(curl_multi_perform)(multi, &count);
    while (const CURLMsg* message = LIBCURL(curl_multi_info_read)(multi, &count)) {
        // The search cannot fail, since a transfer stays in the list as long as its handle is in
        // the multi.
        HttpReply& reply = *(*std::ranges::find(transfers, message->easy_handle, &Transfer::easy))->reply;
        long status = 0;
        if (message->data.result == CURLE_OK)
            LIBCURL(curl_easy_getinfo)(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        reply.isDone = true;
    }
    // Transfers are dropped only after the loop, because removing a handle invalidates the message
    // that names it.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->reply->isDone; });
}

}  // namespace engine

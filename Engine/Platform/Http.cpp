#include "Engine/Platform/Http.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

bool isOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const CurlText kept(found, &curl_free);
    const std::string_view host = found;
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* reply) {
    std::string& body = static_cast<HttpReply*>(reply)->body;
    if (body.size() + count > Http::largestReply) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

HttpRequest HttpRequest::withForm(std::string url, const Form& fields) {
    HttpRequest request{std::move(url), {"Content-Type: application/x-www-form-urlencoded"}};
    for (const auto& [name, value] : fields) {
        const CurlText escaped(curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size())), &curl_free);
        request.body.append(request.body.empty() ? "" : "&").append(name).append("=").append(escaped.get());
    }
    return request;
}

struct Http::Transfer {
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
};

Http::Http() : multi(curl_multi_init()) {}

Http::~Http() {
    transfers.clear();
    curl_multi_cleanup(multi);
}

std::shared_ptr<const HttpReply> Http::post(const HttpRequest& request) {
    Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>(multi));
    for (const std::string& header : request.headers)
        transfer.headers = curl_slist_append(transfer.headers, header.c_str());

    const bool isLocal = isOnThisMachine(request.url);
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isLocal ? "http,https" : "https");
    if (isLocal) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.reply.get());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(secondsAllowed * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or giving up on a slow name look-up would wait for it.
    transfer.reply->isDone = curl_multi_add_handle(multi, easy) != CURLM_OK;
    return transfer.reply;
}

void Http::onPhase(Phase phase) {
    if (phase != Phase::output || transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        HttpReply& reply = *(*std::ranges::find(transfers, message->easy_handle, &Transfer::easy))->reply;
        long status = 0;
        if (message->data.result == CURLE_OK) curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        reply.isDone = true;
    }
    std::erase_if(transfers, [](const auto& transfer) { return transfer->reply->isDone; });
}

}  // namespace engine

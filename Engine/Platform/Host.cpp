/*
 * Answers the game's questions about a Linux machine and its desktop. SDL serves the clipboard,
 * the browser, the memory size and the preferred language; system files, uname and the list of
 * network interfaces supply the rest. Nothing is kept between calls, so each answer is read
 * afresh. What fails ends in a log line, an empty text or an "Unknown" value.
 */
#include "Engine/Platform/Host.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <span>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

/// The value on the first line of a system file that starts with `key`, without the punctuation around it.
std::string systemValue(const char* path, std::string_view key = "") {
    constexpr std::string_view punctuation = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // For the key "model name", the line "model name : Fast CPU" gives "Fast CPU". A line
        // shorter than the key, or with nothing but punctuation after it, yields npos and is
        // passed over.
        const std::size_t first = line.find_first_not_of(punctuation, key.size());
        if (line.starts_with(key) && first != std::string::npos) {
            return line.substr(first, line.find_last_not_of(punctuation) + 1 - first);
        }
    }
    // A file that cannot be opened ends here too, as its first getline fails.
    return "Unknown";
}

/// The machine's own id is confidential; a keyed hash of it is the usual way to derive one that may be sent out.
std::string derivedId(const std::string& machineId) {
    // The machine's id is the key and this text the message, so changing the text would give every
    // machine a new id.
    constexpr std::string_view purpose = "engine device id";
    constexpr std::size_t idBytes = 16;
    std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
    HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
         reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(), hash.data(), nullptr);
    // Half of the 32 bytes of SHA-256 are kept, which makes 32 hexadecimal digits.
    return fmt::format("{:02x}", fmt::join(std::span(hash).first(idBytes), ""));
}

bool isWebAddress(std::string_view url) {
    // Spaces, control characters and anything beyond ASCII are refused, so such characters must be
    // percent-encoded beforehand. The schemes must be in lower case.
    const auto isPlain = [](char c) { return c > ' ' && c <= '~'; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, isPlain);
}

bool isConnected(const ifaddrs& interface) {
    // An interface may have no address at all, so the pointer is checked before the family is
    // read. Loopback is up even on a machine without a network.
    if (interface.ifa_addr == nullptr || (interface.ifa_flags & IFF_LOOPBACK) != 0) return false;
    const int family = interface.ifa_addr->sa_family;
    return (interface.ifa_flags & IFF_RUNNING) != 0 && (family == AF_INET || family == AF_INET6);
}

}  // namespace

std::string Host::clipboard() const {
    const SdlMemory<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Host::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) logError("Cannot copy to the clipboard: {}", SDL_GetError());
}

void Host::openUrl(const std::string& url) {
    // The check stands outside the virtual launchBrowser, so a class that replaces that function
    // still receives only addresses that passed.
    if (!isWebAddress(url)) return logError("\"{}\" is not a web address", url);
    launchBrowser(url);
}

void Host::launchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logError("Cannot open {}: {}", url, SDL_GetError());
}

DeviceInfo Host::deviceInfo() const {
    utsname system{};
    uname(&system);
    // Without a machine id this hashes "Unknown" and the host name, which still tells machines of
    // different names apart.
    return {.uniqueId = derivedId(systemValue("/etc/machine-id") + system.nodename),
            .model = systemValue("/sys/devices/virtual/dmi/id/product_name"),
            .name = system.nodename,
            .type = SDL_IsTablet() == SDL_TRUE ? "Handheld" : "Desktop",
            .processor = systemValue("/proc/cpuinfo", "model name"),
            .operatingSystem = fmt::format("{} {} {} ({})", system.sysname, system.release, system.machine,
                                           systemValue("/etc/os-release", "PRETTY_NAME")),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

SystemLanguage Host::language() const {
    // SDL returns one block holding all locales, best first and ended by an entry without a
    // language. Freeing the first frees them all.
    const SdlMemory<SDL_Locale> first(SDL_GetPreferredLocales());
    if (!first || first->language == nullptr) return SystemLanguage::Unknown;
    return languageOfLocale(first->language, first->country != nullptr ? first->country : "");
}

bool Host::isNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // Not knowing is no reason to refuse a request.
    // Owns the whole list, so that the early return below frees it as well.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (isConnected(*interface)) return true;
    }
    return false;
}

}  // namespace engine

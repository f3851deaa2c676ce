/*
 * Keeps one text language in a service; layouts compare it with their own when set, and rebuild if
 * it differs.
 */
#include "Engine/Render/TextStyle.h"

#include "Engine/Core/Service.h"

namespace engine {
namespace {

struct TextSettings final : Service {
    SystemLanguage language = SystemLanguage::English;
};

}  // namespace

SystemLanguage textLanguage() { return service<TextSettings>().language; }

void setTextLanguage(SystemLanguage language) { service<TextSettings>().language = language; }

}  // namespace engine

#include "Engine/Render/TextStyle.h"

#include "Engine/Core/Service.h"

namespace engine {
namespace {

struct TextSettings final : Service {
    TextLanguage language = TextLanguage::English;
};

}  // namespace

TextLanguage textLanguage() { return service<TextSettings>().language; }

void setTextLanguage(TextLanguage language) { service<TextSettings>().language = language; }

}  // namespace engine

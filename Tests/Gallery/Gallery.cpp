/*
 * Prepares a game for a tour in one language, then measures each screen that a test leads it to
 * and saves a picture if a folder is set. The language, the folder and the window size can come
 * from environment variables, and the destructor checks that the language stayed the same to the
 * end.
 */
#include "Tests/Gallery/Gallery.h"

#include <cstdlib>

#include "Engine/Render/Renderer.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Tests/Gallery/Measure.h"

namespace Kelvara::tolvane {
namespace {

engine::SystemLanguage languageOf(Tongue tongue) {
    using enum engine::SystemLanguage;
    // Indexed by the enumerator, so the order must be that of `Tongue`: `fr` is 2 and gives
    // `French`.
    return std::array{Japanese, English, French, ChineseSimplified, ChineseTraditional}[static_cast<int>(tongue)];
}

const auto everyTongue = std::array{Tongue::jp, Tongue::en, Tongue::fr, Tongue::cn_sm, Tongue::cn_tr};

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(, Gallery, testing::ValuesIn(everyTongue),
                         [](const auto& tongue) { return std::string(engine::nameOf(tongue.param)); });

Tour::Tour(Tongue tongue) : pictureFolder(setting("GALLERY_FOLDER")) {
    // An unset variable reads as an empty string, which matches no tongue and leaves the argument
    // in force.
    for (const Tongue each : everyTongue)
        if (engine::nameOf(each) == setting("GALLERY_LANGUAGE")) tongue = each;
    language = languageOf(tongue);
    game.start();
    game.waitForScene("title");
    Universe::setLanguage(language);
    GateKeeper::saveToastDisable(true);
    // A folder needs both sizes with it, since `std::stoi` throws on an empty string.
    if (!pictureFolder.empty()) game.resize(std::stoi(setting("GALLERY_WIDTH")), std::stoi(setting("GALLERY_HEIGHT")));
}

Tour::~Tour() { EXPECT_EQ(Universe::language(), language) << "The tour was made in another language."; }

void Tour::look(std::string_view name, float settlingSeconds) {
    SCOPED_TRACE(name);
    game.wait(settlingSeconds);
    measure::whatIsShown();
    if (pictureFolder.empty()) return;
    engine::service<engine::Renderer>().screenshot().savePng(pictureFolder / fmt::format("{}.png", name));
}

}  // namespace Kelvara::tolvane

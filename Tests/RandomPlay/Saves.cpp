/*
 * Draws starting points for a play and damages stored ones, with every choice taken from the
 * caller's dice. A progress is built in layers, the story first, then errands, then odd items, and
 * a later layer overwrites the counts of an earlier one. Spoiling goes through JSON: a play is
 * written out, its values are swapped for extreme ones of the same type, and it is read back.
 * Since the order of the draws decides what a seed gives, a draw added in the middle changes what
 * the later ones yield.
 */
#include "Tests/RandomPlay/Saves.h"

#include "Engine/Core/Content.h"
#include "Engine/Platform/Preferences.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"

namespace Kelvara::tolvane::saves {
namespace {

using engine::Json;

/// What each step of the walkthrough adds.
const Progress story[] = {
    {},
    {.variables = {{"home_desk|charged", 1}}, .globals = {{"Chapter", 1}}},
    {.items = {{"crank", 1}}, .variables = {{"home_desk|told", 1}, {"workshop|met", 1}}},
    {.variables = {{"lock|crate", 1}, {"lock|wound", 1}}, .itemUses = {"lock_crank"}},
    {.variables = {{"tower_hall|met", 1}}, .globals = {{"Chapter", 2}}},
    {.variables = {{"secret_dial_lock_opened", 1}}},
    {.items = {{"scrap_number", 1}},
     .variables = {{"tower_safe|box", 1}, {"story|number", 1}},
     .globals = {{"Chapter", 3}}},
    {.items = {{"recipe", 1}, {"indigo", 1}, {"alum", 1}, {"rainwater", 1}}, .variables = {{"dye_yard|met", 1}}},
    {.variables = {{"dye|press1", 0}, {"dye|press2", 0}, {"dye|bridge", 1}}},
    {.items = {{"developer", 1}}, .variables = {{"factory_chemistry_machine_done", 1}}},
    {.items = {{"scrap_street", 1}}, .globals = {{"Chapter", 4}}, .itemUses = {"lab_develop"}},
    {.variables = {{"ferry_dock|paid", 1}}},
    {.items = {{"scrap_name", 1}}, .variables = {{"far_dock|met", 1}}, .globals = {{"Chapter", 5}}},
    {.variables = {{"far_bank|delivered", 1}}, .globals = {{"Chapter", 11}}},
};

const Progress errands[] = {
    {.items = {{"pole", 1}, {"hook_0", 3}, {"bait_screw", 5}, {"trap_s", 1}}, .variables = {{"pier_reed|met", 1}}},
    {.items = {{"music_box", 1}, {"cylinder_lullaby", 1}}, .variables = {{"picture_house|met", 1}}},
    {.globals = {{"feedScore", 70}, {"Closeness", 4}}},
    {.variables = {{"home|yome", 1}}},
    {.globals = {{"Stage", 3}, {"ReserveTank", 2}, {"Bogie", 3}}},
};

// Values are set, not summed: Chapter goes through 1, 2 and 3 as the steps are added and keeps the
// last. Item uses are appended, repeats included.
void add(Progress& progress, const Progress& step) {
    for (const auto counts : {&Progress::items, &Progress::variables, &Progress::globals})
        for (const auto& [name, value] : step.*counts) (progress.*counts)[name] = value;
    progress.itemUses.insert(progress.itemUses.end(), step.itemUses.begin(), step.itemUses.end());
}

// The type stays the same, so that the result can still be read into the member it came from.
// Texts shaped like stored times, such as 2027-01-15T08:00:00Z, are returned unchanged, and so is
// null.
Json absurdLike(const Json& value, Dice& dice) {
    using Limits = std::numeric_limits<int>;
    if (value.isInteger()) return dice.among({-1, 0, 5, 12, 1000, Limits::max(), Limits::min()});
    if (value.isNumber()) return dice.among({-3e38, -1.0, 0.0, 1e-38, 1e9, 3e38});
    if (value.isBool()) return dice.oneIn(2);
    if (!value.isString() || value.asString().ends_with('Z') || value.asString().starts_with("0001-")) return value;
    return dice.among<std::string>({"", "|", "{}", "<size=900>\n@yn\n$$str0$$", std::string(5000, 'W')});
}

void spoilSome(Json& json, int rarity, Dice& dice) {
    if (json.isArray()) {
        auto& elements = json.asArray();
        // The repeat is added before the loop starts, because growing the array inside it would
        // invalidate the iterators. The new element can then be spoilt like the others.
        if (!elements.empty() && dice.oneIn(rarity)) elements.push_back(dice.among(elements));
        for (Json& element : elements) spoilSome(element, rarity, dice);
    } else if (json.isObject()) {
        for (auto& member : json.asObject()) spoilSome(member.value, rarity, dice);
    } else if (dice.oneIn(rarity)) {
        json = absurdLike(json, dice);
    }
}

PlayDataSet spoilt(PlayDataSet play, Dice& dice) {
    using Limits = std::numeric_limits<std::int64_t>;
    // absurdLike() stays within the range of int, but these times have 64 bits and get their
    // extremes here.
    const auto anyTime = [&] { return dice.among<std::int64_t>({Limits::min(), -1, 1, 1LL << 40, Limits::max()}); };
    for (const char* place : {"trap_quay", "trap_reed", "trap_deep", "nowhere"})
        if (dice.oneIn(2)) play.bindous[place] = {place, anyTime()};

    Json json = engine::toJson(play);
    spoilSome(json, dice.among({2, 5, 20}), dice);
    play = engine::fromJson<PlayDataSet>(json);
    for (std::int64_t* time : {&play.playTime, &play.moveTime})
        if (dice.oneIn(3)) *time = anyTime();
    return play;
}

void spoilSettings(Dice& dice) {
    // The largest value drawn, 3e38, is still below the largest float of about 3.4e38, so the cast
    // cannot overflow.
    for (const auto save : {GateKeeper::saveAudioMasterVolume, GateKeeper::saveAudioBGMVolume,
                            GateKeeper::saveAudioMovieVolume, GateKeeper::saveAudioSEVolume})
        save(static_cast<float>(absurdLike(0.5, dice).asNumber()));
}

}  // namespace

std::string anyStage(Dice& dice) {
    // Scenes that the project lists itself do not count as stages and are taken out of the names.
    std::vector<std::string_view> stages = engine::content().names("scene");
    for (const Json& scene : engine::content().project()["scenes"].asArray()) std::erase(stages, scene.asString());
    return std::string(dice.among(stages));
}

Progress anyProgress(Dice& dice) {
    // The full gauge is listed twice, so half of the draws give it. between() uses up its draw
    // even when its value is not the one chosen.
    Progress progress{.stamps = dice.among({0, 100, 5000, PlayerDataSet::stampMax}),
                      .ego = dice.among({dice.between(0, 3), 24.0F, 100.0F, 100.0F}),
                      .gas = dice.among({dice.between(0, 0.5F), 5.0F, 10.0F, 10.0F})};
    // A draw of 0 takes just the empty first step, the very start of the story. A draw of 6 takes
    // seven steps and ends in Chapter 3.
    for (const Progress& step : std::span(story).first(1 + dice.below(std::size(story)))) add(progress, step);
    for (const Progress& errand : errands)
        if (dice.oneIn(2)) add(progress, errand);
    // Rarity 1 hands out the whole catalogue except stamps, which have their own count above.
    // Rarity 30 gives about one item in thirty.
    const int rarity = dice.among({1, 3, 30});
    for (const ItemDataSet& item : ItemLibrary::getItemLibrary())
        if (item.icon != "stamp" && dice.oneIn(rarity)) progress.items[item.icon] = dice.among({1, 2, 99});
    return progress;
}

void spoil(Dice& dice) {
    PlayerDataSet document = GateKeeper::loadAll();
    // The current play and up to five added slots are each spoilt from this one copy, not from one
    // another.
    const PlayDataSet play = document.currentPlayData.value_or(PlayDataSet());
    document.currentPlayData = spoilt(play, dice);
    for (int slots = dice.below(6); slots > 0; --slots) document.playDatas.push_back(spoilt(play, dice));
    GateKeeper::saveAll(document);
    spoilSettings(dice);
}

}  // namespace Kelvara::tolvane::saves

/*
 * Rolls a list of visitors, one for each room, and later shows the one that belongs to this
 * component's room. The list is static, so one component can roll for all the others; doNPC()
 * changes nothing until a roll has been made.
 */
#include "Scripts/SceneControllers/Special/SceneController_ego_fan.h"

#include <numeric>

#include "Scripts/Base/Globals.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

// Takes its reserves by value, so shuffling them leaves the chapter's row in its order. If they
// run out, the remaining places stay empty.
void fillVacancies(std::vector<int>& candidates, std::vector<int> reserves) {
    CommonHelper::Shuffle(reserves);
    auto next = reserves.begin();
    for (int& candidate : candidates)
        if (candidate == SceneController_ego_fan::nobody && next != reserves.end()) candidate = *next++;
}

}  // namespace

ENGINE_COMPONENT(SceneController_ego_fan);

const engine::ProcessWide SceneController_ego_fan::processWide(egoFanRoomNPCIndexes);

void SceneController_ego_fan::describe(engine::Fields<SceneController_ego_fan>& fields) {
    ENGINE_FIELDS(fields, roomCount, egoFanNPCCount, characterIndexOverrideByChapter, roomNumber, NPCs);
    ENGINE_OPERATIONS(fields, doNPCRoll, doNPC);
}

void SceneController_ego_fan::doNPCRoll() {
    std::vector<int> candidates = candidatesOfChapter(Globals::chapter.get());
    // Empty means that the chapter has no row, while a chapter with an empty first row gives a
    // list full of `nobody`.
    if (candidates.empty()) {
        candidates.resize(egoFanNPCCount);
        std::iota(candidates.begin(), candidates.end(), 0);
    }
    CommonHelper::Shuffle(candidates);
    // Shuffled before the cut, so with 10 candidates and 3 rooms any of the 10 may get one.
    candidates.resize(roomCount, nobody);
    egoFanRoomNPCIndexes = std::move(candidates);
}

std::vector<int> SceneController_ego_fan::candidatesOfChapter(int chapter) const {
    std::vector<int> candidates;
    for (const NPCListDataSet& row : characterIndexOverrideByChapter) {
        if (row.chapter != chapter) continue;
        if (!candidates.empty()) {
            fillVacancies(candidates, row.NPCIndexes);
            continue;
        }
        candidates = row.NPCIndexes;
        // The padding marks what further rows may fill: for 3 rooms, {4, 7} becomes {4, 7,
        // nobody}, and a second row {1, 2} puts 1 or 2 in the last place.
        if (std::ssize(candidates) < roomCount) candidates.resize(roomCount, nobody);
        if (row.NPCIndexes.empty()) break;
    }
    return candidates;
}

void SceneController_ego_fan::doNPC() {
    if (roomNumber < 0 || roomNumber >= std::ssize(egoFanRoomNPCIndexes)) return;
    const int visitor = egoFanRoomNPCIndexes[roomNumber];
    // Also catches `nobody`, which is negative.
    if (visitor < 0 || visitor >= std::ssize(NPCs)) return;
    CommonHelper::showOnly(NPCs, visitor);
}

}  // namespace Kelvara::tolvane

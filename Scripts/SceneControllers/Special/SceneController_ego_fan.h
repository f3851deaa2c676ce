#pragma once

#include <vector>

#include "Engine/Core/ProcessWide.h"
#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Deals visitors out to a row of rooms, and shows in one room the visitor that it was dealt.
class SceneController_ego_fan final : public engine::Component {
public:
    struct NPCListDataSet {
        int chapter = 0;
        std::vector<int> NPCIndexes;

        ENGINE_RECORD(chapter, NPCIndexes)
    };

    static void describe(engine::Fields<SceneController_ego_fan>& fields);

    static constexpr int nobody = -1;
    /// Each room's visitor, since the last roll.
    static inline std::vector<int> egoFanRoomNPCIndexes;

    int roomCount = 3;
    int egoFanNPCCount = 10;
    /// A chapter's first row names its candidates, and its further rows fill the rooms that would stay empty. An empty
    /// first row empties every room. In a chapter without rows, anyone may come.
    std::vector<NPCListDataSet> characterIndexOverrideByChapter;
    int roomNumber = 0;                             ///< From 0.
    std::vector<engine::Ref<engine::Object>> NPCs;  ///< This room's, by visitor.

    void doNPCRoll();
    /// Leaves the room as it is unless it was dealt one of its `NPCs`.
    void doNPC();

private:
    std::vector<int> candidatesOfChapter(int chapter) const;

    static const engine::ProcessWide processWide;
};

}  // namespace Kelvara::tolvane

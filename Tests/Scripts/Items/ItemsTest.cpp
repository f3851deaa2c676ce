/*
 * Checks the rules for holding items: stack limits, taking, the starting set, the mending of a
 * loaded bag, and shop lists. The fixture seals a small catalogue and a starting table, then opens
 * a scene whose ItemLibrary loads them. The bag functions work on a plain map that each test fills
 * itself, and take the limits from the loaded catalogue. That catalogue is shared and outlives the
 * scene it came from.
 */
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/Items/ShopItemList.h"
#include "Tests/Support/ServicesTest.h"

namespace Kelvara::tolvane {
namespace {

using testing::ElementsAre;
using Bag = BelongingDataSet;

constexpr int tea = 1;  ///< Five at most.
constexpr int nail = 2;
constexpr int crab = 3;  ///< Two at most.
constexpr int unknown = 99;
constexpr int largest = std::numeric_limits<int>::max();

class Items : public ServicesTest {
protected:
    // The tables have to be stored before the scene opens, since its ItemLibrary names them. Each
    // is sealed with a key of its own.
    Items() {
        addSealedTable("items", R"([{"id": 1, "stackMax": 5}, {"id": 2},
            {"id": 3, "category": 7, "yome1Tier": 1, "stackMax": 2}, {"id": 4, "category": 7}])",
                       GateKeeper::configuration().iljPath);
        addSealedTable("start", R"([{"id": 183408846, "count": 250}, {"id": 1, "count": 9}, {"id": 2, "count": 0},
            {"id": 3, "count": -1}, {"id": 99, "count": 1}])",
                       GateKeeper::configuration().iijPath);
        open(R"([{"name": "Items", "ItemLibrary": {"json": "items", "initItems": "start"}}])");
    }

    std::map<int, int> counts() const {
        std::map<int, int> byId;
        for (const auto& [id, held] : play.Items) byId[id] = held.count;
        return byId;
    }

    PlayDataSet play;
};

TEST_F(Items, AddingStopsAtTheStackLimitOrTheLargestIntegerAndDropsTheUnknown) {
    // Tea would be 4 + 3 = 7 and stops at 5. For nail and crab the plain sum would overflow an
    // int, so the limit has to be applied without forming it.
    for (const Bag record :
         {Bag{tea, 4}, {tea, 3}, {nail, largest - 1}, {nail, 7}, {crab, 1}, {crab, largest}, {unknown, 1}})
        Bag::addItem(play.Items, record);
    EXPECT_EQ(counts(), (std::map<int, int>{{tea, 5}, {nail, largest}, {crab, 2}}));
}

TEST_F(Items, TakingIsAllOrNothing) {
    play.Items = {{tea, {tea, 3}}, {nail, {nail, 8}}};
    // Needing none of an item is met even when the bag has no entry for it.
    EXPECT_TRUE(Bag::checkStock(play.Items, {{tea, 3}, {crab, 0}}));
    EXPECT_FALSE(Bag::checkStock(play.Items, {{nail, 1}, {tea, 4}}));
    // A refusal gives -1 and takes nothing, so the next call still finds 3 and leaves 2. Taking
    // the last 2 gives 0 and removes the entry.
    EXPECT_EQ(Bag::subItem(play.Items, {tea, 4}), -1);
    EXPECT_EQ(Bag::subItem(play.Items, {tea, 1}), 2);
    EXPECT_EQ(Bag::subItem(play.Items, {tea, 2}), 0);
    EXPECT_EQ(Bag::subItem(play.Items, {tea, 0}), -1);
    // With the flag set the whole entry goes whatever the count, and the result is -1 although
    // something was taken.
    EXPECT_EQ(Bag::subItem(play.Items, {nail, 0}, true), -1);
    EXPECT_TRUE(play.Items.empty());
}

TEST_F(Items, RoomIsWhatTheStackLimitLeaves) {
    for (const auto& [id, held, expected] :
         {std::tuple{tea, 0, 5}, {tea, 3, 2}, {tea, 5, 0}, {tea, 9, 0}, {nail, 9, largest}}) {
        // Starts at a value that is never expected, so a call that fails to set it is noticed.
        int room = -1;
        // The result says whether the stack is full. A count of 9 over a limit of 5 leaves 0 and
        // not -4.
        EXPECT_EQ(Bag::checkMaxStack({{id, {id, held}}}, id, room), expected == 0);
        EXPECT_EQ(room, expected);
    }
}

TEST_F(Items, TheStartingTableSetsCountsRatherThanAddingToThem) {
    play.Items = {{nail, {nail, 8}}, {crab, {crab, 1}}};
    ItemLibrary::createInitItems(play);
    EXPECT_EQ(play.stamp, 250);
    // Tea's 9 is cut to 5, the 0 removes the 8 nails, the -1 leaves the crab as it was, and the
    // unknown item is dropped.
    EXPECT_EQ(counts(), (std::map<int, int>{{tea, 5}, {crab, 1}}));
}

TEST_F(Items, ALoadedBagIsBroughtIntoLineWithTheCatalogue) {
    play.Items = {{98, {98, 1}}, {unknown, {unknown, 1}}, {tea, {tea, 12}}, {nail, {nail, 12}}};
    play.haveObtainedItemIDs = {nail};
    ItemLibrary::playerItemsValid(play);
    EXPECT_EQ(counts(), (std::map<int, int>{{tea, 5}, {nail, 12}}));
    // Items thrown out of the bag still count as obtained. Nail was listed already and is not
    // added twice.
    EXPECT_THAT(play.haveObtainedItemIDs, ElementsAre(nail, 98, unknown, tea));
}

TEST_F(Items, ALaterCatalogueObjectWithoutATableKeepsTheCatalogueAndAnEmptyTableEmptiesIt) {
    addScene("bare", R"([{"name": "Items", "ItemLibrary": {}}])");
    engine::scenes().load("bare");
    run();
    EXPECT_EQ(ItemLibrary::getItemLibrary().size(), 4U);
    EXPECT_NE(ItemLibrary::find(tea), nullptr);

    addSealedTable("none", "[]", GateKeeper::configuration().iljPath);
    addScene("empty", R"([{"name": "Items", "ItemLibrary": {"json": "none"}}])");
    engine::scenes().load("empty");
    run();
    EXPECT_TRUE(ItemLibrary::getItemLibrary().empty());
    EXPECT_EQ(ItemLibrary::find(tea), nullptr);
}

TEST_F(Items, AShopListIsLookedUpFromEitherSideAndNeedsItsOwnKey) {
    const auto& key = GateKeeper::configuration().sijPath;
    addSealedTable(
        "shop", R"({"list": [{"fromItemID": 1, "toItemID": 9}, {"fromItemID": 2, "toItemID": 9, "exchangeRate": 4}]})",
        key);
    const auto shop = GateKeeper::readTable<ShopItemList>({"shop"}, key);
    EXPECT_TRUE(shop.isPlayerSelling);
    EXPECT_EQ(shop.listFromDic().at(nail).exchangeRate, 4);
    // Both rows lead to item 9, so they cannot be told apart by that side.
    EXPECT_THROW(shop.listToDic(), std::runtime_error);
    // This table was sealed with the catalogue's key. The error has to name the table.
    EXPECT_THAT([&] { GateKeeper::readTable<ShopItemList>({"items"}, key); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"items\"")));
}

}  // namespace
}  // namespace Kelvara::tolvane

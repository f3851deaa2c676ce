/*
 * Checks what a correct project turns into: sealed tables, scenes, drawn pictures and the index
 * that leads to them, and how little a repeated build does. Several tests build, change one file
 * or option and build again, so each step depends on the output or cache that the one before it
 * left.
 */
#include "Engine/Platform/PackedPicture.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Utils/RijndaelDataConverter.h"
#include "Tests/Tools/ContentBuildTest.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ContentBuild, TablesAreSealedInTheirStoredFormWithTheGamesOwnKeys) {
    const auto& keys = Kelvara::tolvane::GateKeeper::configuration();
    ASSERT_THAT(mistakes(), IsEmpty());
    const auto unsealed = [&](const char* table, const std::string& cipherKey) {
        // The index says where the table's file is, so this also checks that the entry leads to
        // it.
        const Path file = options.output / built("index.json")["table"][table]["file"].asString();
        return Kelvara::tolvane::RijndaelDataConverter::unseal(engine::readFile(file), cipherKey);
    };
    // The whole text is compared, so the order of fields counts too: French comes last here,
    // though the source has it third.
    EXPECT_EQ(unsealed("texts", keys.mtjPath),
              R"([{"placeID":"quay","texts":[{"id":"tea","text_jp":"茶","text_en":"Tea",)"
              R"("text_cn_sm":"茶水","text_cn_tr":"茶葉","text_fr":"Thé"}]}])");
    // The category's name is stored as a number, Tool as 3, and the item's key is left out.
    EXPECT_THAT(unsealed("items", keys.iljPath), testing::AllOf(HasSubstr(R"("category":3,)"), Not(HasSubstr("key"))));
}

TEST_F(ContentBuild, OnlyWhatChangedIsWrittenAgain) {
    write("Templates/sign.yaml", "parameters: {size: required}\nscale: <size>");
    write("Scenes/a.yaml", "- {template: sign, with: {size: 1}}");
    write("Scenes/b.yaml", "- name: B");
    ASSERT_THAT(mistakes(), IsEmpty());
    EXPECT_EQ(build(options).filesWritten, 0);

    write("Templates/sign.yaml", "parameters: {size: required}\nrotation: <size>");
    // Only scene a uses the template, so only its file is written; scene b stays as it is.
    EXPECT_EQ(build(options).filesWritten, 1);
    EXPECT_THAT(built("scene/a.json").text(), HasSubstr("rotation"));

    // A missing output is made again even though its source has not changed.
    std::filesystem::remove(options.output / "table/items.txt");
    EXPECT_EQ(build(options).filesWritten, 1);

    // When a source goes, its output and its entry in the index must go with it.
    std::filesystem::remove(root / "Scenes/b.yaml");
    build(options);
    EXPECT_THAT(keysOf(built("index.json")["scene"]), ElementsAre("a"));
    EXPECT_FALSE(exists(options.output / "scene/b.json"));
}

TEST_F(ContentBuild, ARecipeRunsOnceForAllBuildFoldersAndAgainWhenTheKitChanges) {
    writeFile(options.art.kit / "paint.py", "COLOUR = '#ff0000'");
    // Each run adds an x to a log beside the kit's module, which lets the test count runs. The
    // picture is 6 wide but the rectangle only 3, so pixel 0 is painted and pixel 5 stays
    // transparent.
    write("Art/ui/dots.py", R"py(
import sys, paint
open(paint.__file__ + ".runs", "a").write("x")
open(sys.argv[1] + "/dot.svg", "w").write(f"""<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9"
    width="6" height="4" data-pivot="0.5 0" data-border="1 2 3 1"><rect width="3" height="4" fill="{paint.COLOUR}"/></svg>""")
)py");
    const auto pixel = [&](int x) {
        std::array<std::array<std::uint8_t, 4>, 6> topRow{};
        engine::PackedPicture(options.output / "art/ui/dot.pixels").read(std::as_writable_bytes(std::span(topRow)));
        return topRow.at(x);
    };
    ASSERT_THAT(mistakes(), IsEmpty());
    EXPECT_EQ(built("index.json")["art"]["ui/dot"].text(),
              R"({"width":6.0,"height":4.0,"pivot":[0.5,0.0],"border":[1.0,2.0,3.0,1.0],"file":"art/ui/dot.pixels"})");
    EXPECT_EQ(pixel(5)[3], 0);

    options.output = scratch.path / "another";
    ASSERT_THAT(mistakes(), IsEmpty());
    EXPECT_THAT(pixel(0), ElementsAre(255, 0, 0, 255));
    // The second output folder has its picture, yet the log holds a single x, so the recipe was
    // not run for it again.
    EXPECT_EQ(engine::readFile(options.art.kit / "paint.py.runs"), "x");

    // The recipe itself is unchanged; the module that it imports is enough to make it run again.
    writeFile(options.art.kit / "paint.py", "COLOUR = '#0000ff'");
    ASSERT_THAT(mistakes(), IsEmpty());
    EXPECT_THAT(pixel(0), ElementsAre(0, 0, 255, 255));
}

TEST_F(ContentBuild, ASecondRootBuildsOnTheFirst) {
    write("Templates/sign.yaml", "scale: 2");
    write("Scenes/a.yaml", "- name: Shipped");
    options.roots.push_back(scratch.path / "Extra");
    writeFile(options.roots.back() / "Stages/trial.yaml", "- template: sign");
    ASSERT_THAT(mistakes(), IsEmpty());
    EXPECT_THAT(keysOf(built("index.json")["scene"]), ElementsAre("a", "trial"));
    // The template comes from the first root and the stage from the second. The stage names no
    // object, so it takes the template's name.
    EXPECT_EQ(built("scene/trial.json").text(), R"([{"name":"sign","scale":2}])");
}

}  // namespace
}  // namespace content

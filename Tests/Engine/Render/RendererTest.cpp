/*
 * Checks drawing mostly by its result: a test stages a scene, takes a screenshot and compares the
 * colour at world points. With Studio's camera the frame spans 16 units to either side of the
 * centre and 9 up and down, at ten pixels to a unit. Other tests look at the geometry of a draw
 * list, at whether a frame is drawn again, or at how long textures stay loaded. Changes to a
 * component show up with the next shoot(), compose() or present().
 */
#include "Engine/Platform/Texture.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Tests/Engine/Render/Studio.h"

namespace engine {
namespace {

using RendererTest = Studio;

// Allows each channel to be 2 off, which leaves room for rounding in blending and exposure.
MATCHER_P(IsGrey, level, "") {
    return std::ranges::all_of(arg, [&](int channel) { return std::abs(channel - level) <= 2; });
}

TEST_F(RendererTest, SpritesAreSortedTurnedAndTinted) {
    // At scale 4 the first three sprites overlap in pairs. At x -9 High covers Near although it
    // lies deeper, because sorting order counts before z; at x -7 the orders are equal and the
    // smaller z wins. At x -5 Far is alone, and its alpha of 0x80 over black gives 128.
    stage(
        R"({"name": "High", "position": [-10, 0, 5], "scale": 4, "SpriteRenderer": {"sprite": "test/white", "sortingOrder": 1}},
             {"name": "Near", "position": [-8, 0, -1], "scale": 4, "SpriteRenderer": {"sprite": "test/white", "color": "#ff0000"}},
             {"name": "Far", "position": [-6, 0], "scale": 4, "SpriteRenderer": {"sprite": "test/white", "color": "#ffffff80"}},
             {"name": "Flipped", "scale": 4, "SpriteRenderer": {"sprite": "test/flag", "flipX": true}},
             {"name": "Turned", "position": [8, 0], "scale": 4, "rotation": 90, "SpriteRenderer": "test/flag"})");
    const Picture picture = shoot();
    EXPECT_EQ(seen(picture, {-9, 0}), white);
    EXPECT_EQ(seen(picture, {-7, 0}), red);
    EXPECT_THAT(seen(picture, {-5, 0}), IsGrey(128));
    EXPECT_EQ(seen(picture, {1, 1}), red);
    EXPECT_EQ(seen(picture, {1, -1}), blue);
    // A quarter turn counterclockwise brings the flag's green upper right corner to the upper
    // left.
    EXPECT_EQ(seen(picture, {7, 1}), green);
}

TEST_F(RendererTest, TheWorldAndItsExposureStayInsideTheFrame) {
    stage(R"({"name": "Sky", "scale": 100, "SpriteRenderer": {"sprite": "test/white", "color": "#404040"}})");
    // Wider than 16:9, so the world keeps 320 of the 420 pixels and a border of 50 is left on
    // either side. The right one starts 16 units from the centre, between the two points looked
    // at.
    Screen::setResolution({420, 180, 60});
    service<Renderer>().borderColor = {0, 0, 1, 1};
    // A stop doubles the light: 64 becomes 32 at -1 and 64 * 2.83 = 181 at 1.5. The border has to
    // stay pure blue even at -30, where the world is black.
    for (const auto [stops, level] : {std::pair(0.0F, 64), {-1, 32}, {1.5F, 181}, {-30, 0}}) {
        component<Camera>("Camera").exposure = stops;
        const Picture picture = shoot();
        EXPECT_THAT(seen(picture, {15.5F, 0}), IsGrey(level)) << stops;
        EXPECT_EQ(seen(picture, {16.5F, 0}), blue);
    }
}

TEST_F(RendererTest, AMaskOpensClockwiseAndAnOutlineSurrounds) {
    // The cutoff of 0.25 hides a quarter of the dial, here the upper right one. The outline is 45
    // of the sprite's 225 pixels wide, which at scale 4 makes 0.8 units, so it reaches from y -2
    // down to -2.8.
    stage(R"({"name": "Dial", "scale": 8, "SpriteRenderer": {"sprite": "test/flag", "masks": ["Mask"]}},
             {"name": "Mask", "rotation": -90, "SpriteMask": {"alphaCutoff": 0.25}},
             {"name": "Ringed", "position": [10, 0], "scale": 4, "SpriteRenderer": {"sprite": "test/flag",
              "material": {"shader": "Sprites/Outline", "outlineWidth": 45}}})");
    const Picture picture = shoot();
    EXPECT_EQ(seen(picture, {2, 2}), black);
    EXPECT_EQ(seen(picture, {2, -2}), blue);
    EXPECT_EQ(seen(picture, {-2, 2}), red);
    EXPECT_EQ(seen(picture, {10, -1}), blue);
    EXPECT_EQ(seen(picture, {10, -2.5F}), white);
    EXPECT_EQ(seen(picture, {10, -3.2F}), black);

    component<SpriteMask>("Mask").alphaCutoff = 0;
    EXPECT_EQ(seen(shoot(), {2, 2}), green);
    // A sprite that names a mask is hidden entirely while that mask is disabled, rather than shown
    // unmasked.
    component<SpriteMask>("Mask").setEnabled(false);
    EXPECT_EQ(seen(shoot(), {2, -2}), black);
}

TEST_F(RendererTest, SlicingKeepsTheBorderAndClippingCutsIt) {
    DrawList list;
    list.begin(Screen::size(), Color::black());
    // The rectangle counts up from the bottom, and the clip in the batch down from the top: 10 to
    // 510 is cut at the screen's 180, which leaves rows 0 to 170.
    list.setClip(Rect{{0, 10}, {290, 500}});
    list.drawSliced(Sprite::named("test/flag"), {{0, 0}, {300, 100}}, Color::white());
    const Geometry& geometry = list.geometry();
    ASSERT_EQ(geometry.batches.size(), 1);
    EXPECT_EQ(geometry.batches[0].clip, (Geometry::Clip{0, 0, 290, 170}));
    // The borders of 20 stay unstretched, so columns fall at 20 and 280. The vertices at 300 stay
    // beyond the clip at 290, since clipping is left to the batch and moves no vertex.
    for (const Geometry::Vertex& vertex : geometry.vertices) EXPECT_THAT(vertex.x, testing::AnyOf(0, 20, 280, 300));
}

TEST_F(RendererTest, EachLanguageHasItsOwnFormsAndTagsColourThem) {
    stage(R"({"name": "Sign", "WorldText": {"text": "骨直<color=#ff0000>■</color>", "size": 1125}})");
    std::vector<Picture> pictures;
    for (const auto language :
         {SystemLanguage::Japanese, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
        setTextLanguage(language);
        // The same characters must look different in each of the three languages, so no earlier
        // picture may equal the new one.
        EXPECT_EQ(std::ranges::count(pictures, shoot()), 0);
        pictures.push_back(shoot());
    }
    EXPECT_EQ(seen(pictures[0], {5, 0}), red);
}

TEST_F(RendererTest, TextSurvivesTheGlyphPagesFillingUp) {
    stage(R"({"name": "Sign", "WorldText": {"text": "Hg時", "size": 500}},
             {"name": "Flood", "WorldText": {"size": 8000}})");
    const Picture before = shoot();
    // The last byte runs through the 64 continuation bytes, which gives U+9B00 to U+9B3F.
    // Composing is enough to request the glyphs, so no picture is needed until the end.
    for (char last = '\x80'; last != '\xC0'; ++last) {
        component<WorldText>("Flood").text = std::string("\xE9\xAC") + last;
        service<Renderer>().compose();
    }
    component<WorldText>("Flood").text.clear();
    EXPECT_TRUE(shoot() == before);
}

TEST_F(RendererTest, OnlyAChangedFrameIsDrawnAgain) {
    stage(R"({"name": "Cart", "SpriteRenderer": "test/flag"}, {"name": "Sign", "WorldText": {"text": "1", "size": 500}},
             {"name": "Unseen", "position": [50, 0], "SpriteRenderer": "test/white"})");
    Window window("", Window::Kind::Offscreen);
    const auto draws = [&] { return service<Renderer>().present(window); };
    EXPECT_TRUE(draws());
    // At x 50 it is outside the frame before and after the move, so the output stays the same.
    find("Unseen")->offset.x += 1;
    EXPECT_FALSE(draws());
    // A tenth of a pixel already counts as a change.
    find("Cart")->offset.x += 0.01F;
    EXPECT_TRUE(draws());
    component<WorldText>("Sign").text = "2";
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
}

TEST_F(RendererTest, ArtIsSharedAndGoesWithItsStage) {
    stage(R"({"name": "Cart", "SpriteRenderer": "test/flag"})");
    // Held weakly, so that the test does not itself keep the texture alive.
    const std::weak_ptr<Texture> texture = Atlas("test").sprite("flag").texture();
    shoot();
    EXPECT_FALSE(texture.expired());
    stage(R"({"name": "Empty"})");
    shoot();
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(Atlas("test").sprite("unknown"));
}

TEST_F(RendererTest, ArtThatIsLongUndrawnIsGivenUpAndReadAgain) {
    stage(R"({"name": "Cart", "SpriteRenderer": "test/flag"})");
    shoot();
    // With the file gone, a second read must fail and log an error, which reveals whether the
    // texture had been given up. Ten hidden frames must not cause that; 300 must.
    std::filesystem::remove(component<SpriteRenderer>("Cart").sprite.texture()->file);
    const auto hideFor = [&, cart = find("Cart")](int frames) {
        cart->setActive(false);
        while (frames-- > 0) shoot();
        cart->setActive(true);
        shoot();
    };
    hideFor(10);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    hideFor(300);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("flag.pixels")));
}

TEST_F(RendererTest, AnUnreadablePictureIsLoggedOnceAndLeftOut) {
    stage(R"({"name": "Lost", "scale": 4, "SpriteRenderer": "test/lost"})");
    shoot();
    // This is the second picture, and still a single error is expected below.
    EXPECT_EQ(seen(shoot(), {1, 1}), black);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("lost.pixels")));
}

}  // namespace
}  // namespace engine

/*
 * Checks helpers that format and hash text, and helpers that hit-test the UI or play a sound in a
 * running game. The text cases call the helpers directly; the others open a scene through the Play
 * fixture and change its objects. Their steps depend on order, since a check sees the state that
 * earlier steps left.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Content.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Overlays/UIInputlBlocker.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

TEST(CommonHelperText, Formats) {
    // The second argument is a least width, not a limit: 305 is padded to five digits, while 1234
    // keeps all four although 2 was asked for.
    EXPECT_EQ(CommonHelper::intToBallNumbers(305, 5), "⓪⓪③⓪⑤");
    EXPECT_EQ(CommonHelper::intToBallNumbers(1234, 2), "①②③④");
    EXPECT_EQ(CommonHelper::intToBallNumbers(-7, 3), "⓪⓪⓪");
    // The last argument picks the form: true gives Base64, false upper-case hexadecimal.
    EXPECT_EQ(CommonHelper::GetHashString(crypto::HashKind::SHA1, "abc", true), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(CommonHelper::GetHashString(crypto::HashKind::MD5, "abc", false), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(CommonHelper::chekcAlphaNumeric("Az09"));
    // '_' and '[' lie between 'Z' and 'a' in ASCII, so a single range check from 'A' to 'z' would
    // wrongly let them through.
    for (const char* text : {"a_b", "a[", "é"}) EXPECT_FALSE(CommonHelper::chekcAlphaNumeric(text)) << text;
}

TEST_F(Play, HitTestsLookThroughTextsButNotThroughPictures) {
    game.open("controls");
    game.resize(1280, 720);
    game.get<CanvasGroup>("Menu")->setShown(true);
    // Lets the label catch the hit, so that finding the button's object below proves that the text
    // was looked through.
    game.get<Text>("Row0")->raycastTarget = true;
    const Canvas& canvas = *game.get<Canvas>("Canvas");
    const Button& row = *game.get<Button>("Row0");
    // positionOf gives screen pixels; the helper takes canvas units.
    const Vec2 position = game.positionOf("Row0") / canvas.scaleFactor();
    Ref<Object> element;

    EXPECT_EQ(CommonHelper::PointerIsOverUI(canvas, position, element), 2);
    EXPECT_EQ(element, &row.object());
    EXPECT_TRUE(CommonHelper::checkUIButtonActive(canvas, row));

    UIInputlBlocker::setBlocker(true);
    EXPECT_EQ(CommonHelper::PointerIsOverUI(canvas, position, element), 3);
    EXPECT_FALSE(element);
    EXPECT_FALSE(CommonHelper::checkUIButtonActive(canvas, row));

    EXPECT_TRUE(CommonHelper::checkUIVisible(*canvas.camera, row.box()));
    row.box().setAnchoredPosition({0, 700});
    EXPECT_FALSE(CommonHelper::checkUIVisible(*canvas.camera, row.box()));
    EXPECT_EQ(CommonHelper::GetHierarchyPath(*game.find("Row3")), "/controls/Canvas5/Menu5/Row33");
}

TEST_F(Play, ASoundEffectOutlastsItsSceneAndThenClearsItselfAway) {
    game.open("controls");
    content().addDocument("template", "speaker", Json::parse(R"({"name": "Speaker", "AudioSource": {}})"));
    CommonHelper::audioPlayAndDestroy(Template("speaker"), {}).forget();
    EXPECT_FALSE(game.tryFind("Speaker"));

    const Clip clip{"072_OK"};
    CommonHelper::audioPlayAndDestroy(Template("speaker"), clip).forget();
    // Opening a scene replaces the others, so a speaker found after it must have survived the
    // change.
    game.open("gallery");
    EXPECT_TRUE(game.get<AudioSource>("Speaker")->isPlaying());
    game.wait(clip.seconds());
    EXPECT_FALSE(game.tryFind("Speaker"));
}

}  // namespace
}  // namespace Kelvara::tolvane

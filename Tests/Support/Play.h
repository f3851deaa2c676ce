#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Scripts/Base/PlayDataSet.h"
#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {

/// For tests that play: `TEST_F(Play, …)`.
class Play : public testing::Test {
protected:
    Game game;
};

/// For tests that are played three times, by touch, by mouse and by gamepad alone: `TEST_P(PlayByEveryHand, …)`.
class PlayByEveryHand : public Play, public testing::WithParamInterface<Hand> {
protected:
    PlayByEveryHand() { game.use(GetParam()); }
};

}  // namespace Kelvara::tolvane

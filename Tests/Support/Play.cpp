/*
 * Runs each `PlayByEveryHand` test once per listed hand, and names the run after it.
 */
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {

INSTANTIATE_TEST_SUITE_P(, PlayByEveryHand, testing::Values(Hand::touch, Hand::mouse, Hand::gamepad),
                         [](const auto& hand) { return std::string(engine::nameOf(hand.param)); });

}  // namespace Kelvara::tolvane

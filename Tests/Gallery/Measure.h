#pragma once

namespace engine {
class Text;
}

// The rules that everything on the screen keeps. Each function fails the running test for what breaks one.
namespace Kelvara::tolvane::measure {

/// It stays inside its box, without shrinking too far to be read on a phone.
void text(engine::Text& text);
/// Every text that is shown, and every control and mark: those must be large enough for a finger.
void whatIsShown();
/// Every label that brings its own words, shown or not.
void everyLabel();

}  // namespace Kelvara::tolvane::measure

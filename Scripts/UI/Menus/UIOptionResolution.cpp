// The options' choice of resolution, which undoes itself unless the player confirms it in time.

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/UI/Menus/UIOption.h"

namespace Kelvara::tolvane {
namespace {

using engine::Resolution;
using engine::Screen;

constexpr double secondsToConfirm = 10;

/// A display may report one and the same rate as 59 or as 60.
bool isSameMode(const Resolution& a, const Resolution& b) {
    // So 1920 x 1080 at 59 matches the same size at 60, but not at 61.
    return a.width == b.width && a.height == b.height && std::abs(a.refreshRate - b.refreshRate) <= 1;
}

void switchTo(Resolution mode) {
    Screen::setFullScreen(true);
    Screen::setResolution(mode);
}

}  // namespace

void UIOption::listResolutions() {
    resolutionList = Screen::resolutions();
    std::vector<std::string> labels;
    int current = 0;
    for (const Resolution& mode : resolutionList) {
        // The number of labels so far is the index of this mode. When several modes match, the
        // last one wins; when none does, the first entry is selected.
        if (isSameMode(mode, Screen::resolution())) current = static_cast<int>(labels.size());
        labels.push_back(fmt::format("{} x {} : {}Hz", mode.width, mode.height, mode.refreshRate));
    }
    resolution_win->setOptions(std::move(labels));
    resolution_win->setValue(current);
}

void UIOption::doChangeResolution() {
    // Read before the switch, since this is the mode that cancelling goes back to.
    tempCurrentResolution = Screen::resolution();
    // This also covers an empty list, where the value 0 is not below the size 0.
    if (resolution_win->value() >= std::ssize(resolutionList)) return;
    tempToResolution = resolutionList[static_cast<std::size_t>(resolution_win->value())];
    switchTo(tempToResolution);
    waitingChangeResolution().forget();
}

engine::Task<> UIOption::waitingChangeResolution() {
    // While the flag is set, another call ends here and the running countdown keeps its end time.
    if (std::exchange(isWaitingForChangeResolution, true)) co_return;
    confirmDialog->setShown(true);
    const double end = engine::Time::now() + secondsToConfirm;
    while (engine::Time::now() < end) {
        // Rounded to the nearest second: 9.6 seconds left show as 10, and 0.4 as 0.
        confirmDialogCounter->setText(
            std::to_string(engine::roundToInt(static_cast<float>(end - engine::Time::now()))));
        co_await engine::nextFrame();
        // Either button may have cleared the flag during the frame. Without this test the
        // countdown would run out and undo a mode that was confirmed.
        if (!isWaitingForChangeResolution) co_return;
    }
    onChangeResolutionCancel();
}

void UIOption::onChangeResolutionApply() {
    // The mode is stored only here, so one that was not confirmed is not kept.
    GateKeeper::saveScreenResolution(tempToResolution);
    confirmDialog->setShown(false);
    isWaitingForChangeResolution = false;
}

void UIOption::onChangeResolutionCancel() {
    switchTo(tempCurrentResolution);
    confirmDialog->setShown(false);
    // Matched by isSameMode rather than by equality, so a rate reported one off still finds its
    // entry. Without a match the dropdown stays as it is.
    const auto former = std::ranges::find_if(resolutionList, std::bind_front(isSameMode, tempCurrentResolution));
    if (former != resolutionList.end()) resolution_win->setValue(static_cast<int>(former - resolutionList.begin()));
    isWaitingForChangeResolution = false;
}

}  // namespace Kelvara::tolvane

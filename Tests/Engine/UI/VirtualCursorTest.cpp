#include "Engine/Input/Input.h"
#include "Engine/Platform/Devices.h"
#include "Engine/UI/Button.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using VirtualCursorTest = EngineTest;

TEST_F(VirtualCursorTest, EastPressesWhatWasChosenLastByStickOrByDpad) {
    open(R"([{"Canvas": {}, "children": [{"name": "UICamera", "Camera": {"halfHeight": 512}},
        {"name": "Middle", "Box": {"size": 100}, "Image": {}, "Button": {}},
        {"name": "Below", "Box": {"size": 100, "at": [0, -300]}, "Image": {}, "Button": {}},
        {"Box": "bottom-left", "VirtualCursor": {}}]}])");
    std::vector<std::string> clicks;
    for (const Ref<Object>& each : {find("Middle"), find("Below")}) {
        each->get<Button>()->onClick.listen(each.get(), [&clicks, each] { clicks.push_back(each->name); });
    }
    const auto press = [this](GamepadButton button) {
        for (const float value : {1.0F, 0.0F}) service<Devices>().push(GamepadButtonEvent{button, value});
        run(3);
    };

    press(GamepadButton::East);
    press(GamepadButton::DpadDown);
    press(GamepadButton::East);
    service<Devices>().push(GamepadStickEvent{GamepadStick::Left, {0.2F, 0}});
    run();
    press(GamepadButton::East);
    EXPECT_THAT(clicks, testing::ElementsAre("Middle", "Below", "Middle"));
}

}  // namespace
}  // namespace engine

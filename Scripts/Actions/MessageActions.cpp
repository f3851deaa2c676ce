// The actions of dialogue: the message window, its messages, and the tap that starts a talk.

#include "Engine/Script/Script.h"
#include "Scripts/Actions/GameAction.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"

namespace Kelvara::tolvane {
namespace {

using engine::BoolVar, engine::IntVar, engine::ScriptEvent, engine::StringVar;

/// Pages are turned by the window's own button, or else by a tap on `tapReciever`, which is the owner unless set. The
/// window sits at the top unless `align` says otherwise. While it is held for another script's talk, this waits until
/// that is over, and then holds it for its own state.
class Tolvane_MessageTextBox_Open final : public TaskAction<MessageTextBox, WhenAbsent::finish> {
public:
    static void describe(engine::Fields<Tolvane_MessageTextBox_Open>& fields) {
        ENGINE_FIELDS(fields, isUseCommonTapButton, tapReciever, align, finishEvent);
    }

private:
    engine::Task<> run() override {
        const std::uint64_t entry = script().entry();
        co_await engine::waitUntil([this, entry] { return script().entry() != entry || !isHeldByOther(); });
        // A state that has been left meanwhile, by an event or by its object going inactive, would hold the window
        // with nothing left to close it. It gives up as a cancelled wait does: no window, no event.
        if (script().entry() != entry) throw engine::Cancelled{};
        MessageTextBox& window = *MessageTextBox::instance;
        if (isUseCommonTapButton.value())
            window.openWithNextButton(align);
        else
            window.doOpen(align, (tapReciever ? *tapReciever : owner()).get<TapReciever>());
        window.holdFor(script());
    }
    bool isHeldByOther() const { return MessageTextBox::instance && MessageTextBox::instance->isHeldByOther(script()); }

    BoolVar isUseCommonTapButton = false;
    engine::Ref<engine::Object> tapReciever;
    MessageTextBox::MessageTextBoxAlign align = MessageTextBox::MessageTextBoxAlign::top;
};

/// Leaves alone a window that is held for another script's talk.
class Tolvane_MessageTextBox_Close final : public ImmediateAction<MessageTextBox, WhenAbsent::stall> {
    void run() override {
        if (!MessageTextBox::instance->isHeldByOther(script())) MessageTextBox::instance->doClose();
    }
};

/// Plays one message in the open window, and stores its result. Its state holds the window meanwhile, unless another
/// talk does.
class MessageAction : public TaskAction<MessageTextBox> {
protected:
    void reset() override { messagePlaceID = defaultPlaceID(*this); }

    StringVar messagePlaceID;
    MessagePlaceholders placeholderTexts;
    IntVar intResult;

private:
    virtual std::string takeMessageID() = 0;

    engine::Task<> run() final {
        MessageTextBox::instance->holdFor(script());
        const int result =
            co_await MessageTextBox::instance->textSequence(messagePlaceID.value(), takeMessageID(), placeholderTexts);
        intResult.set(result);
    }
};

class Tolvane_MessageBox_SetText final : public MessageAction {
public:
    static void describe(engine::Fields<Tolvane_MessageBox_SetText>& fields) {
        ENGINE_FIELDS(fields, messagePlaceID, messageID, placeholderTexts, intResult, finishEvent);
    }

private:
    std::string takeMessageID() override { return messageID.value(); }

    StringVar messageID;
};

/// Plays the next message of a list. After the last it goes back to `loopTopIndex`, or repeats the last.
class Tolvane_MessageBox_SetTextList final : public MessageAction {
public:
    static void describe(engine::Fields<Tolvane_MessageBox_SetTextList>& fields) {
        ENGINE_FIELDS(fields, isCounterWork, counterPlaceID, counterValueID, counterInitVal, isMessageLoop,
                      loopTopIndex, messagePlaceID, messageIDs, placeholderTexts, intResult, finishEvent);
    }

private:
    void reset() override {
        MessageAction::reset();
        counterPlaceID = messagePlaceID;
    }
    std::string errorCheck() const override { return messageIDs.empty() ? "there are no `messageIDs`" : ""; }

    /// The position is stored before the message plays, so one that is cut short still counts as seen.
    std::string takeMessageID() override {
        const std::string key = PlayDataSet::variableKey(counterPlaceID.value(), counterValueID.value());
        const int index = wrap(currentPlay().loadScriptVal(key, counterInitVal.value(), isCounterWork.value()));
        currentPlay().saveScriptVal(key, wrap(index + 1), isCounterWork.value());
        return messageIDs[index].value();
    }
    int wrap(int index) const {
        const int last = static_cast<int>(messageIDs.size()) - 1;
        return std::clamp(index > last && isMessageLoop.value() ? loopTopIndex.value() : index, 0, last);
    }

    BoolVar isCounterWork = false, isMessageLoop = true;
    StringVar counterPlaceID, counterValueID;
    IntVar counterInitVal = 0, loopTopIndex = 0;
    std::vector<StringVar> messageIDs;
};

/// Waits for a tap on the owner. It goes on listening after its state has been left, once for each entry.
class Tolvane_input_TapWait final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_input_TapWait>& fields) { ENGINE_FIELDS(fields, finishEvent); }

private:
    std::string errorCheck() const override {
        return owner().peek<TapReciever>() ? "" : "its object has no TapReciever";
    }
    void enter() override {
        waits.push_back(owner().get<TapReciever>()->m_onPointerUpAsMe.subscribe(this, &Tolvane_input_TapWait::onTap));
    }
    void onTap() {
        waits.erase(waits.begin());
        send(finishEvent);
        finish();
    }
    ScriptEvent finishEvent;
    std::vector<engine::Subscription> waits;  ///< In the order in which the tap reaches them.
};

ENGINE_ACTION(Tolvane_MessageTextBox_Open);
ENGINE_ACTION(Tolvane_MessageTextBox_Close);
ENGINE_ACTION(Tolvane_MessageBox_SetText);
ENGINE_ACTION(Tolvane_MessageBox_SetTextList);
ENGINE_ACTION(Tolvane_input_TapWait);

}  // namespace
}  // namespace Kelvara::tolvane

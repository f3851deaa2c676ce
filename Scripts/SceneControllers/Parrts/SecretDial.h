#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Input/TapReciever.h"

namespace Kelvara::tolvane {

class SpriteAnimation;

/// A combination lock: knobs that each count up by one at a tap, and a knob that tries them. Once opened it stays so in
/// the play, and shows its combination.
class SecretDial final : public engine::Component {
public:
    struct NobDataSet {
        engine::Ref<TapReciever> tap;
        /// Carries the animations: "down" and "up" for the open knob, and for the others "d3" (pressed at 3), "3-4"
        /// (turning on from it) and so on for every digit.
        engine::Ref<engine::Object> animSet;
        std::map<std::string, engine::Ref<SpriteAnimation>> anims;  ///< By id, after `init`.

        void init();

        ENGINE_RECORD(tap, animSet)
    };

    static void describe(engine::Fields<SecretDial>& fields);

    int initNumber = 0;    ///< The digit that every knob of a closed lock starts at.
    int secretNumber = 0;  ///< The built-in combination holds unless this is above 0.
    std::string saveKey;   ///< The built-in key holds while this is blank.
    NobDataSet openNob;
    std::vector<NobDataSet> nobs;  ///< Left to right.
    engine::Template openSEPrefab;
    engine::Clip openSEClip;
    std::vector<int> digits;  ///< What the knobs show.

    bool loadOpened() const;
    /// Whether the knobs show the combination.
    bool checkOpen() const { return digits == combination(); }

private:
    /// The index of the open knob. The others count from 1.
    static constexpr int openNobIndex = 0;

    void onRead(const engine::Json& values) override;
    void onEnable() override { init(); }
    void onDisable() override { removeListeners(); }

    void init();
    void showOpened();
    void addListeners();
    void removeListeners();

    void onNobDown(int index) { changeNob(index, true); }
    void onNobUp(int index);
    void changeNob(int index, bool isDown);
    void doOpen();
    void saveOpened() const;
    void stopOpenNobGlow() const;

    NobDataSet& nobAt(int index) { return index == openNobIndex ? openNob : nobs[index - 1]; }
    std::vector<int> combination() const;
    std::string key() const;
};

}  // namespace Kelvara::tolvane

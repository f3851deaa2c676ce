#pragma once

#include "Scripts/Input/ITapReciever.h"
#include "Scripts/UI/Base/InStageUIBase.h"

namespace Kelvara::tolvane {

/// A tap object of a stop that plays a movie.
class PlayerNaviButtonPlayMovie final : public InStageUIBase, public ITapReciever {
public:
    static void describe(engine::Fields<PlayerNaviButtonPlayMovie>& fields);

    engine::Template moviePrefav;
    engine::Event<> m_onFinish;  ///< Its own movie has finished.

    void OnPointerUpAsButton() override;

private:
    void onfinish();

    engine::Subscription finished;
};

}  // namespace Kelvara::tolvane

/*
 * Plays a movie on a tap and passes its end on. The movie player is shared, so the button listens
 * to it only from its own tap until the next finish.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviButtonPlayMovie.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Overlays/MoviePlayer.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerNaviButtonPlayMovie);

void PlayerNaviButtonPlayMovie::describe(engine::Fields<PlayerNaviButtonPlayMovie>& fields) {
    fields.inherit<InStageUIBase>();
    ENGINE_FIELDS(fields, moviePrefav, m_onFinish);
}

void PlayerNaviButtonPlayMovie::OnPointerUpAsButton() {
    if (!GameSystem::instance || !MoviePlayer::instance) return;
    // Subscribed before playing, so a finish raised within doPlay is not missed.
    finished = MoviePlayer::instance->m_onFinish.subscribe(this, &PlayerNaviButtonPlayMovie::onfinish);
    MoviePlayer::instance->doPlay(moviePrefav);
}

void PlayerNaviButtonPlayMovie::onfinish() {
    // Cleared before the event is raised; a listener that starts the movie again would otherwise
    // lose its new subscription.
    finished = {};
    m_onFinish.raise();
}

}  // namespace Kelvara::tolvane

/*
 * Plays a clip on a copy of a template object, and destroys that copy once it is silent or when
 * the caller asks. It also tests and cancels whole lists of cancel sources.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Application.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using engine::AudioSource;
using engine::Object;
using engine::Ref;

// The references are taken by value because the coroutine outlives the call that starts it.
engine::Task<> destroyWhenSilent(Ref<engine::Owner> /*owner*/, Ref<AudioSource> source) {
    co_await engine::waitUntil([&source] { return !source || !source->isPlaying(); });
    // The wait also ends when the source is gone, hence the second test.
    if (source) source->object().destroy();
}

}  // namespace

engine::Task<> CommonHelper::audioPlayAndDestroy(const engine::Template& source, const engine::Clip& clip,
                                                 const Ref<Object>& parent) {
    const Ref<Object> copy = audioStartPlay(source, clip, parent);
    return copy ? destroyWhenSilent(engine::Application::owner(), copy->get<AudioSource>()) : engine::Task<>();
}

Ref<Object> CommonHelper::audioStartPlay(const engine::Template& source, const engine::Clip& clip,
                                         const Ref<Object>& parent) {
    // The unset result is one that both `audioPlayAndDestroy` and `audioStopAndDestroy` accept.
    if (!source || !clip) return {};
    const Ref<Object> copy = engine::instantiate(source, parent);
    if (!parent) copy->keepAcrossLoads();
    const Ref<AudioSource> player = copy->get<AudioSource>();
    player->clip = clip;
    player->play();
    return copy;
}

void CommonHelper::audioStopAndDestroy(const Ref<Object>& copy) {
    if (!copy) return;
    copy->get<AudioSource>()->stop();
    copy->destroy();
}

bool CommonHelper::checkCancelTokensCanceled(const std::vector<engine::CancelSource>& sources) {
    return std::ranges::any_of(sources, &engine::CancelSource::isCancelled);
}

// Works on its own list, so a cancellation that changes the caller's list cannot upset the loop.
void CommonHelper::setCancelAllCancelToken(std::vector<engine::CancelSource> sources) {
    std::ranges::for_each(sources, &engine::CancelSource::cancel);
}

}  // namespace Kelvara::tolvane

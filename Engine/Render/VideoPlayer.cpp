/*
 * Plays a movie through three states: idle, preparing and playing. Asking to play only marks the
 * state; the next update opens the decoder, starts the sound and raises the events, and later
 * updates move the clock until the movie's length is reached. Frames are decoded only when the
 * picture is asked for.
 */
#include "Engine/Render/VideoPlayer.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Content.h"
#include "Engine/Platform/MovieDecoder.h"
#include "Engine/Platform/Texture.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"

namespace engine {

ENGINE_COMPONENT(VideoPlayer);

void Codec<Movie>::read(const Json& json, Movie& value, const Reading&) {
    value.name = content().nameIn(json, "movie");
}

void VideoPlayer::describe(Fields<VideoPlayer>& fields) {
    fields.inherit<Drawable>();
    ENGINE_FIELDS(fields, clip, targetCamera, onEnded);
    ENGINE_OPERATIONS(fields, play, stop);
    fields.shorthand("clip");
}

// Defined here, like the destructor, because the header only declares the decoder that the unique
// pointer must delete.
VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    stop();
    state = State::preparing;
}

void VideoPlayer::stop() {
    if (sound) sound->stop();
    state = State::idle;
    elapsed = 0;
    sound.reset();
    decoder.reset();
    picture.reset();
    shownFrame.reset();
}

std::shared_ptr<Texture> VideoPlayer::texture() {
    if (!decoder) return nullptr;
    if (!picture) picture = std::make_shared<Texture>(Texture::Format::Video, decoder->width(), decoder->height());
    const std::size_t frame = decoder->frameAt(elapsed);
    // Several requests within one frame decode it once. After a stop no frame is remembered, so
    // the first is always decoded.
    if (std::exchange(shownFrame, frame) != frame) decoder->decode(frame, picture->edit());
    return picture;
}

void VideoPlayer::draw(DrawList& list, const Camera& camera) {
    if (!texture()) return;
    list.setTransform(camera.view().inverse());
    list.drawTexture(picture, camera.screenArea().fitted(Vec2(picture->width, picture->height)), Color());
}

void VideoPlayer::onDisable() {
    Drawable::onDisable();
    stop();
}

void VideoPlayer::onUpdate() {
    if (state == State::preparing) {
        prepare();
    } else if (state == State::playing) {
        elapsed += Time::delta();
        if (elapsed >= decoder->seconds()) end();
    }
}

void VideoPlayer::prepare() {
    try {
        decoder = std::make_unique<MovieDecoder>(content().path("movie", clip.name));
    } catch (const std::runtime_error& error) {
        logError("{}: {}", label(), error.what());
        onError.raise(error.what());
        // A failure ends like a finished movie, so whoever waits for the end still goes on.
        return end();
    }
    state = State::playing;
    if (decoder->hasSound()) {
        sound = mixer().start({.name = clip.name,
                               .path = content().path("movie", clip.name),
                               .seconds = decoder->seconds(),
                               .group = MixerGroup::Movie});
    }
    onPrepared.raise();
    // A handler of the event before may have stopped or restarted the player, and then this start
    // no longer holds.
    if (state == State::playing) onStarted.raise();
}

void VideoPlayer::end() {
    // Set before the event, so that a handler can play again without being undone. The decoder and
    // picture stay for the last frame.
    state = State::idle;
    onEnded.raise();
}

}  // namespace engine

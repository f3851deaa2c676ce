#pragma once

#include "Engine/Render/Drawable.h"

namespace engine {

class MovieDecoder;
class Texture;
struct Playback;

/// A movie of the content, as a field names it.
struct Movie {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};

ENGINE_DECLARE_CODEC(Movie);

/// Plays a movie on the game's clock, skipping the frames that it has no time for, with its sound in the mixer's
/// "Movie" group. It shows as large as fits in the view of `targetCamera`, and on every `Image` whose `movie` it is.
class VideoPlayer final : public Drawable {
public:
    static void describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    Movie clip;
    Ref<Camera> targetCamera;

    // Raised from the player's update, never from `play`.
    Event<> onPrepared;  ///< There is a picture to show.
    Event<> onStarted;
    Event<std::string> onError;  ///< The movie cannot be decoded. That is logged, and `onEnded` follows.
    Event<> onEnded;             ///< Not raised by `stop`.

    /// Starts the clip from its beginning.
    void play();
    /// Also takes the picture away. Disabling or destroying the player does the same.
    void stop();
    /// True from `play` on, until just before `onEnded`.
    bool isPlaying() const { return state != State::idle; }
    /// Seconds into the movie.
    float time() const { return static_cast<float>(elapsed); }

    /// The picture of this moment, decoded only now that it is wanted. Null until prepared; the last one stays.
    std::shared_ptr<Texture> texture();

    bool isSeenBy(const Camera& camera) const override { return targetCamera == &camera; }
    void draw(DrawList& list, const Camera& camera) override;

private:
    enum class State { idle, preparing, playing };

    void onUpdate() override;
    void onDisable() override;
    void prepare();
    void end();

    State state = State::idle;
    double elapsed = 0;
    std::unique_ptr<MovieDecoder> decoder;
    std::shared_ptr<Playback> sound;
    std::shared_ptr<Texture> picture;
    std::optional<std::size_t> shownFrame;
};

}  // namespace engine

#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine::audio {

class SoundClip;

// Renders clips' samples ahead of their first play, on one worker thread, so the frame never
// pays for it. The worker only turns a clip's fixed recipe or score into PCM; it sees no game
// state, and nothing ever waits for it. Sound effects go before music (they are short and
// wanted at once; a track may start a little late), and a clip someone is waiting to hear
// goes before the others of its kind. Requests come from the main thread.
class ClipRenderer {
public:
    // With `worker` false there is no thread: queued clips render in renderQueued() (tests).
    explicit ClipRenderer(bool worker = true);
    // Stops the worker: the clip in hand is finished, the rest of the queue is dropped.
    ~ClipRenderer();
    ClipRenderer(const ClipRenderer&) = delete;
    ClipRenderer& operator=(const ClipRenderer&) = delete;

    // Queues `clip` unless it is rendered, queued or being rendered already. Null: nothing.
    void request(std::shared_ptr<const SoundClip> clip);
    // As request(), and ahead of every clip of its kind that nobody is waiting for yet.
    void hurry(std::shared_ptr<const SoundClip> clip);
    // Clips waiting for the worker (not counting the one it renders).
    std::size_t queued() const;
    // True when nothing is queued or being rendered.
    bool idle() const;
    // Without a worker: renders the first queued clip on the calling thread; false when none
    // is queued. With a worker it does nothing and returns false (the worker has them).
    bool renderNext();
    // Without a worker: renderNext() until the queue is empty.
    void renderQueued();

private:
    struct Entry {
        std::shared_ptr<const SoundClip> clip;
        bool wanted = false; // someone asked to hear it
    };
    static int rank(const Entry& e);
    void enqueue(std::shared_ptr<const SoundClip> clip, bool wanted);
    // Takes the next clip to render (nullptr when none), marking it in hand.
    std::shared_ptr<const SoundClip> take();
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> queue_;
    const SoundClip* inHand_ = nullptr;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine::audio

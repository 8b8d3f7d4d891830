/*
 * Keeps a queue of clips ordered by urgency and renders them before they are needed. Requests
 * enter through enqueue(), and either the worker in run() or a caller of renderNext() takes the
 * front clip and has it compute its samples. The mutex guards the queue, the clip in hand and the
 * stop flag, but is released during rendering so requests don't wait behind a long clip.
 */
#include "engine/audio/ClipRenderer.h"

#include <algorithm>

#include "engine/audio/SoundClip.h"

namespace engine::audio {

ClipRenderer::ClipRenderer(bool worker) {
    if (worker) worker_ = std::thread([this] { run(); });
}

ClipRenderer::~ClipRenderer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // The join waits for the clip in hand, so the members the worker uses outlive it.
    if (worker_.joinable()) worker_.join();
}

// Effects before music; within each, the clips someone waits for first.
int ClipRenderer::rank(const Entry& e) { return (e.clip->isMusic() ? 2 : 0) + (e.wanted ? 0 : 1); }

void ClipRenderer::request(std::shared_ptr<const SoundClip> clip) { enqueue(std::move(clip), false); }

void ClipRenderer::hurry(std::shared_ptr<const SoundClip> clip) { enqueue(std::move(clip), true); }

void ClipRenderer::enqueue(std::shared_ptr<const SoundClip> clip, bool wanted) {
    if (!clip || clip->rendered()) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || clip.get() == inHand_) return;
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.clip == clip; });
        if (queued != queue_.end()) {
            // A queued clip is moved only when it becomes wanted; a plain request never lowers it.
            if (queued->wanted || !wanted) return;
            queue_.erase(queued);
        }
        Entry entry{std::move(clip), wanted};
        // Inserting before the first higher rank keeps equal ranks in order of arrival. With ranks
        // 0, 1, 3 queued, a new 1 goes just before the 3.
        auto at = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& e) { return rank(e) > rank(entry); });
        queue_.insert(at, std::move(entry));
    }
    wake_.notify_one();
}

std::size_t ClipRenderer::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

bool ClipRenderer::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !inHand_;
}

std::shared_ptr<const SoundClip> ClipRenderer::take() {
    if (queue_.empty()) return nullptr;
    auto clip = std::move(queue_.front().clip);
    queue_.pop_front();
    // Marked under the same lock as the removal, so idle() can't see an empty queue between the
    // two, and enqueue() won't queue this clip again.
    inHand_ = clip.get();
    return clip;
}

bool ClipRenderer::renderNext() {
    if (worker_.joinable()) return false;
    std::shared_ptr<const SoundClip> clip;
    {
        std::lock_guard lock(mutex_);
        clip = take();
    }
    if (!clip) return false;
    clip->samples();
    std::lock_guard lock(mutex_);
    inHand_ = nullptr;
    return true;
}

void ClipRenderer::renderQueued() {
    while (renderNext()) {}
}

void ClipRenderer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<const SoundClip> clip = take();
        lock.unlock();
        clip->samples();
        clip.reset(); // the last owner may be this thread: let the clip go outside the lock
        lock.lock();
        inHand_ = nullptr;
    }
}

} // namespace engine::audio

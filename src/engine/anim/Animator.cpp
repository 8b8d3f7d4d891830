/*
 * Advances one controller state at a time and writes its pose onto the owning object. play() and
 * restart() look the state up and hand it to start(), which rewinds the clock and poses the object
 * at once. Each late frame, advance() moves the clock, has fire() call the methods of events
 * passed over, then calls apply() for the sheet frame and property tracks. An event method may
 * itself play another state, so state_ is compared with the local pointer after events run, and
 * the old state's advance is abandoned if they differ.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"

namespace engine::anim {

HB_COMPONENT(Animator);

void Animator::describe(ClassBuilder<Animator>& c) {
    c.field("controller", &Animator::controller).field("speed", &Animator::speed).field("startState", &Animator::startState);
    c.method("play", &Animator::play).method("restart", &Animator::restart);
}

void Animator::play(const std::string& name) {
    if (state_ && state_->name == name) return;
    restart(name);
}

void Animator::restart(const std::string& name) {
    const AnimationState* s = controller ? controller->state(name) : nullptr;
    if (!s) {
        // The insert succeeds only the first time, so a name asked for each frame logs once. Event
        // warnings share this set under an "event:" prefix, which keeps them apart from plain
        // state names.
        if (warned_.insert(name).second)
            Log::warning("Animator on '" + object().name() + "' has no state '" + name + "'");
        return;
    }
    start(s);
}

void Animator::start(const AnimationState* s) {
    state_ = s;
    time_ = 0.0f;
    // Events at time 0 wait for the next advance(), which then includes its starting point;
    // otherwise the open lower bound in fire() would skip them.
    fresh_ = true;
    apply();
}

void Animator::onEnable() {
    // A state that survived onDisable() is kept with its time, so playback goes on from where it
    // was held.
    if (state_ || !controller) return;
    const std::string& first = startState.empty() ? controller->defaultState() : startState;
    if (!first.empty()) play(first);
}

void Animator::onDisable() {
    if (!object().activeInHierarchy()) state_ = nullptr;
}

void Animator::onLateFrame() { advance(Engine::instance().time().deltaTime()); }

void Animator::advance(float dt) {
    const AnimationState* s = state_;
    if (!s) return;
    // A negative product becomes 0, so playback holds and never runs backwards.
    float step = std::max(0.0f, dt * speed * s->speed);
    float from = time_, to = time_ + step;
    bool includeFrom = fresh_;
    fresh_ = false;
    // A looping state of zero length takes the other branch, since subtracting its length would
    // never bring the time down.
    if (s->loop && s->length > 0.0f) {
        for (int laps = 0;; ++laps) {
            // One pass per lap, so no event is lost at the wrap. With length 1.0, time 0.9 and
            // step 0.3, the first pass covers 0.9 to 1.0, the second covers 0 to 0.2 with 0
            // included, and time_ ends at 0.2.
            fire(s, from, std::min(to, s->length), includeFrom);
            if (state_ != s) return; // an event played another state
            if (to < s->length) { time_ = to; break; }
            to -= s->length;
            from = 0.0f;
            includeFrom = true;
            if (laps > 64) { time_ = std::fmod(to, s->length); break; } // a huge step: skip the rest
        }
    } else {
        to = std::min(to, s->length);
        fire(s, from, to, includeFrom);
        if (state_ != s) return;
        time_ = to;
    }
    apply();
}

void Animator::fire(const AnimationState* s, float from, float to, bool includeFrom) {
    for (const AnimationEvent& e : s->events) {
        // The lower bound is open because the previous advance already fired events exactly there.
        bool inside = (e.time > from || (includeFrom && e.time >= from)) && e.time <= to;
        if (!inside) continue;
        bool handled = false;
        // Copy the list: a method may add components.
        auto components = object().components();
        for (const auto& c : components)
            if (c->hasMethod(e.method)) {
                c->callMethod(e.method, e.argument);
                handled = true;
            }
        if (!handled && warned_.insert("event:" + e.method).second)
            Log::warning("Animation event '" + e.method + "' on '" + object().name() + "' has no receiver");
        if (state_ != s) return;
    }
}

void Animator::apply() {
    const AnimationState* s = state_;
    if (!s) return;
    auto* sprite = getComponent<render::Sprite>();
    if (sprite && !s->frameIndices.empty()) {
        if (controller->sheet() && sprite->image.get() != controller->sheet().get())
            sprite->image = AssetRef<render::SpriteSheet>(controller->sheet(), "");
        // start() calls this with time_ at 0, so the first frame shows without waiting for a late
        // frame.
        sprite->frame = s->frameIndices[s->frameAt(time_)];
    }
    if (s->tracks.empty()) return;
    auto* graphic = getComponent<ui::Graphic>();
    auto* element = getComponent<ui::RectTransform>();
    auto* group = getComponent<ui::CanvasGroup>();
    for (const Track& t : s->tracks) {
        Key k = t.sample(time_);
        const float* v = k.values;
        switch (t.property) {
        case Property::Position: {
            Vec3 p = transform().localPosition();
            // A track of two values keeps the current z, so animating x and y leaves depth alone.
            transform().setLocalPosition({v[0], v[1], t.width > 2 ? v[2] : p.z});
            break;
        }
        case Property::Scale: {
            Vec3 sc = transform().localScale();
            transform().setLocalScale({v[0], v[1], t.width > 2 ? v[2] : sc.z});
            break;
        }
        case Property::AnchoredPosition:
            if (element) element->anchoredPosition = {v[0], v[1]};
            else if (graphic) { graphic->rect.x = v[0]; graphic->rect.y = v[1]; }
            break;
        case Property::Opacity:
            if (sprite) sprite->color.a = v[0];
            // A group takes the opacity in place of the graphic, so the fade isn't applied to
            // both; a sprite is set regardless.
            if (group) group->alpha = v[0];
            else if (graphic) graphic->color.a = v[0];
            break;
        case Property::Color: {
            auto set = [&](Rgba& c) { c = {v[0], v[1], v[2], t.width > 3 ? v[3] : c.a}; };
            if (sprite) set(sprite->color);
            if (graphic) set(graphic->color);
            break;
        }
        }
    }
}

} // namespace engine::anim

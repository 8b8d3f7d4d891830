#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps a handler subscribed while it lives; destroy or reset() it to unsubscribe.
// Move-only. Safe to outlive the event it came from.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) { reset(); cancel_ = std::exchange(o.cancel_, nullptr); }
        return *this;
    }
    // A copied component starts with no subscriptions of its own.
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& o) {
        if (this != &o) reset();
        return *this;
    }
    ~Subscription() { reset(); }
    // Unsubscribes now (idempotent).
    void reset() { if (cancel_) { auto c = std::exchange(cancel_, nullptr); c(); } }
    // True while subscribed.
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// A list of handlers called in subscription order. Handlers may subscribe or unsubscribe
// (themselves or others) while the event is being raised; new ones wait for the next raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : slots_(std::make_shared<Slots>()) {}
    // A copy has no handlers: subscribers chose the original, not its clones.
    Event(const Event&) : Event() {}
    Event& operator=(const Event& o) {
        if (this != &o) slots_ = std::make_shared<Slots>();
        return *this;
    }

    // Adds a handler; it stays until the returned subscription is reset or destroyed.
    [[nodiscard]] Subscription subscribe(Handler handler) {
        auto id = ++slots_->nextId;
        slots_->list.push_back({id, std::move(handler)});
        std::weak_ptr<Slots> weak = slots_;
        return Subscription([weak, id] {
            if (auto s = weak.lock())
                for (auto& slot : s->list)
                    if (slot.id == id) slot.handler = nullptr;
        });
    }
    // Calls every handler subscribed before this call.
    void raise(Args... args) {
        auto keep = slots_;
        std::size_t n = keep->list.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (keep->list[i].handler) {
                Handler h = keep->list[i].handler;
                h(args...);
            }
        }
        std::erase_if(keep->list, [](const Slot& s) { return !s.handler; });
    }
    // Number of live handlers.
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& s : slots_->list) n += s.handler ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        unsigned long id;
        Handler handler;
    };
    struct Slots {
        std::vector<Slot> list;
        unsigned long nextId = 0;
    };
    std::shared_ptr<Slots> slots_;
};

} // namespace engine

#pragma once
#include <memory>
#include <utility>

namespace engine {

// Makes an object the running game's one `T` for as long as the installation lives: the
// explicit singletons (services, records) that a test, a replay or a watch swaps for its own.
// Installations of one `T` nest and must end in reverse order.
template <typename T> class Installation {
public:
    // Takes ownership of `object` (must not be null) and makes it current().
    explicit Installation(std::unique_ptr<T> object) : object_(std::move(object)), previous_(slot()) {
        slot() = object_.get();
    }
    ~Installation() { slot() = previous_; }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // The installed object.
    T& object() const { return *object_; }
    // The object of the innermost living installation, or nullptr when there is none.
    static T* current() { return slot(); }

private:
    static T*& slot() {
        static T* installed = nullptr;
        return installed;
    }

    std::unique_ptr<T> object_;
    T* previous_ = nullptr;
};

} // namespace engine

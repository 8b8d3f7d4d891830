/*
 * Tracks the current place in the data as a path, collects errors against it and holds object
 * references until the tree exists. Scopes extend the path while a nested value is read, and fail
 * and addFixup copy it at the moment of the call. resolveFixups then looks up the queued paths
 * from the root.
 */
#include "engine/LoadContext.h"

#include "engine/SceneObject.h"

namespace engine {
namespace {

// Uses the JSON Pointer escapes, so a key containing '/' is not mistaken for two levels: "a/b"
// becomes "a~1b".
std::string escapePointer(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

} // namespace

// Appended piece by piece: `"/" + temporary` trips GCC 12's -Wrestrict at -O3 (a false
// positive in its inlined string insert).
LoadContext::Scope::Scope(LoadContext& ctx, std::string_view key) : ctx_(ctx), size_(ctx.path_.size()) {
    ctx_.path_ += '/';
    ctx_.path_ += escapePointer(key);
}

LoadContext::Scope::Scope(LoadContext& ctx, std::size_t index) : ctx_(ctx), size_(ctx.path_.size()) {
    ctx_.path_ += '/';
    ctx_.path_ += std::to_string(index);
}

// Cuts back to the length saved at construction, so scopes must end in reverse order.
LoadContext::Scope::~Scope() { ctx_.path_.resize(size_); }

void LoadContext::fail(std::string reason) {
    // Past kKeptErrors an error is only counted, and summary still includes it.
    if (errors_.size() < kKeptErrors) errors_.push_back({file_, where(), std::move(reason)});
    else ++dropped_;
}

void LoadContext::failWith(LoadError error) {
    if (errors_.size() < kKeptErrors) errors_.push_back(std::move(error));
    else ++dropped_;
}

LoadError LoadContext::summary() const {
    if (errors_.empty()) return {file_, "", "no error"};
    LoadError first = errors_.front();
    // With 3 errors kept and 2 dropped, the first is shown with "(and 4 more)".
    if (const std::size_t more = errors_.size() - 1 + dropped_; more > 0)
        first.reason += " (and " + std::to_string(more) + " more)";
    return first;
}

void LoadContext::addFixup(std::string path, Fixup fixup) {
    fixups_.push_back({std::move(path), where(), std::move(fixup)});
}

void LoadContext::resolveFixups(SceneObject& root) {
    // Taking the queue out first means a fixup added by a callback cannot disturb this loop; it
    // waits for the next call.
    auto pending = std::move(fixups_);
    fixups_.clear();
    for (auto& p : pending) {
        SceneObject* target = (p.path == "." || p.path.empty()) ? &root : root.find(p.path);
        if (!target) {
            failWith({file_, p.where, "no object at '" + p.path + "' in this tree"});
            continue;
        }
        if (!p.fixup(target)) failWith({file_, p.where, "object '" + p.path + "' has no component of the referenced type"});
    }
}

} // namespace engine

#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LoadError.h"

namespace engine {

class Resources;
class SceneObject;

// State of one data file being loaded: where in the document we are (for error messages),
// the errors met so far, and the object references that wait for the whole tree to exist.
class LoadContext {
public:
    // `file` names the file in messages; `resources` loads referenced assets (may be null).
    LoadContext(std::string file, Resources* resources) : file_(std::move(file)), resources_(resources) {}

    const std::string& file() const { return file_; }
    Resources* resources() const { return resources_; }

    // Enters a key or an array index of the document for as long as it lives.
    class Scope {
    public:
        Scope(LoadContext& ctx, std::string_view key);
        Scope(LoadContext& ctx, std::size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& ctx_;
        std::size_t size_;
    };

    // The current place as a JSON pointer ("/children/0/components/1/goalKills"), "/" at the top.
    std::string where() const { return path_.empty() ? "/" : path_; }
    // Errors kept with their place; later ones are only counted, so a file of errors
    // costs no more memory than the file.
    static constexpr std::size_t kKeptErrors = 100;

    // Records an error at the current place; loading goes on to find more.
    void fail(std::string reason);
    // Records an error met elsewhere (a referenced file).
    void failWith(LoadError error);
    bool failed() const { return !errors_.empty(); }
    // The first kKeptErrors errors, in the order met.
    const std::vector<LoadError>& errors() const { return errors_; }
    // The first error, noting how many more there were.
    LoadError summary() const;

    // Resolver of one object reference: gets the referenced object (nullptr when the path
    // names none) and returns false if it does not fit (wrong component type).
    using Fixup = std::function<bool(SceneObject*)>;
    // Queues a reference by `path` (relative to the file's root; "." is the root itself).
    void addFixup(std::string path, Fixup fixup);
    // Resolves the queued references against `root`, recording errors for those that fail.
    void resolveFixups(SceneObject& root);

private:
    struct Pending {
        std::string path;
        std::string where;
        Fixup fixup;
    };
    std::string file_;
    Resources* resources_;
    std::string path_;
    std::vector<LoadError> errors_;
    std::size_t dropped_ = 0; // errors met past kKeptErrors
    std::vector<Pending> fixups_;
};

} // namespace engine

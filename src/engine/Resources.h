#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/AssetPath.h"
#include "engine/Result.h"

namespace engine {

// Assets by path ("Prefabs/Levels/Mayan/00"), loaded once and cached. Each asset type has a
// loader registered for it; a path that would leave the assets folder is refused.
class Resources {
public:
    template <typename T>
    using Loader = std::function<Result<std::shared_ptr<T>>(const std::string& path, Resources& resources)>;

    // Most assets loading at once, each for the one before (the game's longest chain is 5).
    static constexpr std::size_t kMaxNestedLoads = 64;

    // `root` is the assets folder.
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); clearCache(); }

    // Installs the loader of asset type T (replacing any earlier one).
    template <typename T> void registerLoader(Loader<T> loader);
    // The asset of type T at `path`, loading it on first use. Errors name the path.
    template <typename T> Result<std::shared_ptr<T>> load(std::string_view path);
    // Puts an asset made in code under a path (tests, generated assets).
    template <typename T> void store(const std::string& path, std::shared_ptr<T> asset);
    // The file of an asset path with `extension` (".json"), after checking the path is safe.
    Result<std::filesystem::path> fileFor(std::string_view path, std::string_view extension) const;
    // Forgets every cached asset (later loads read the files again).
    void clearCache() { cache_.clear(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    using ErasedLoader = std::function<Result<std::shared_ptr<void>>(const std::string&, Resources&)>;

    std::filesystem::path root_;
    std::map<std::type_index, ErasedLoader> loaders_;
    std::map<Key, std::shared_ptr<void>> cache_;
    std::set<Key> loading_;
};

template <typename T> void Resources::registerLoader(Loader<T> loader) {
    loaders_[std::type_index(typeid(T))] = [loader = std::move(loader)](const std::string& path,
                                                                       Resources& r) -> Result<std::shared_ptr<void>> {
        auto result = loader(path, r);
        if (!result) return result.error();
        return std::static_pointer_cast<void>(result.value());
    };
}

template <typename T> Result<std::shared_ptr<T>> Resources::load(std::string_view path) {
    std::string p(path);
    if (std::string why = AssetPath::problem(p); !why.empty()) return LoadError{p, "", why};
    Key key{std::type_index(typeid(T)), p};
    if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
    auto loader = loaders_.find(key.first);
    if (loader == loaders_.end()) return LoadError{p, "", "no loader for this kind of asset"};
    if (loading_.count(key)) return LoadError{p, "", "the asset refers to itself"};
    // Each nested load is a loader inside a loader on the stack.
    if (loading_.size() >= kMaxNestedLoads)
        return LoadError{p, "", "assets refer to assets more than " + std::to_string(kMaxNestedLoads) + " deep"};
    loading_.insert(key);
    auto result = loader->second(p, *this);
    loading_.erase(key);
    if (!result) return result.error();
    cache_[key] = result.value();
    return std::static_pointer_cast<T>(result.value());
}

template <typename T> void Resources::store(const std::string& path, std::shared_ptr<T> asset) {
    cache_[Key{std::type_index(typeid(T)), path}] = std::move(asset);
}

} // namespace engine

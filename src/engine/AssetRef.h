#pragma once
#include <memory>
#include <string>

namespace engine {

// A reference to a loaded asset (a template, a sprite, a sound clip) by its asset path.
// Empty when no asset is set. Copies share the asset.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<T> asset, std::string path) : asset_(std::move(asset)), path_(std::move(path)) {}
    // The asset, or nullptr if none is set.
    T* get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    const std::shared_ptr<T>& shared() const { return asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    // The asset path it was loaded from ("" if none or made in code).
    const std::string& path() const { return path_; }
    bool operator==(const AssetRef& o) const { return asset_ == o.asset_; }

private:
    std::shared_ptr<T> asset_;
    std::string path_;
};

} // namespace engine

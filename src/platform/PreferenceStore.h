#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The game's persisted settings: int, float and string values by case-sensitive key, kept in
// memory and written to `preferences.txt` (with the previous good copy in `preferences.txt.bak`)
// in the data folder by save(). Never throws; disk problems are logged and reported as false.
// Not thread-safe: use it from the game thread.
class PreferenceStore {
public:
    // An in-memory store that never touches disk; save() on it does nothing and returns true.
    PreferenceStore();
    // Opens the store kept in `folder`, loading it (or its backup) if present; creates nothing.
    explicit PreferenceStore(std::filesystem::path folder);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The int stored under `key`, or `defaultValue` if it is missing or not an int.
    int getInt(const std::string& key, int defaultValue = 0) const;
    // The float stored under `key`, or `defaultValue` if it is missing or not a float.
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    // The string stored under `key`, or `defaultValue` if it is missing or not a string.
    std::string getString(const std::string& key, std::string defaultValue = "") const;

    // Stores `value` under `key`, replacing any earlier value of any type.
    void setInt(const std::string& key, int value);
    // Stores `value` under `key` (exact on disk; a NaN keeps only its sign), replacing any earlier value.
    void setFloat(const std::string& key, float value);
    // Stores `value` (any bytes) under `key`, replacing any earlier value of any type.
    void setString(const std::string& key, std::string value);

    // True if `key` holds a value of any type.
    bool hasKey(const std::string& key) const;
    // Removes `key`; does nothing if it is missing.
    void deleteKey(const std::string& key);
    // Removes every key.
    void deleteAll();
    // Every key, in byte order (for the debug console and tests).
    std::vector<std::string> keys() const;
    // An in-memory store (it never touches disk) holding the same values: a run that must
    // leave the player's store as it was plays on it.
    std::unique_ptr<PreferenceStore> inMemoryCopy() const;

    // Writes the values to disk safely; true when they are there. Skips writing (returning true)
    // if nothing changed since the last load or successful save. On failure the old file stays,
    // an error is logged, the values stay in memory and the next save tries again.
    bool save();
    // The folder the store lives in; empty for an in-memory store.
    const std::filesystem::path& folder() const { return folder_; }

    // The installed store, or an in-memory fallback (with a warning, once) if none is installed.
    static PreferenceStore& instance();

    // Installs a store as instance() for as long as it lives, then restores the previous one.
    // Installations nest and must end in reverse order. Does not save on the way out.
    class Installation {
    public:
        // Takes ownership of `store` (must not be null) and makes it instance().
        explicit Installation(std::unique_ptr<PreferenceStore> store);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;
        // The installed store.
        PreferenceStore& store() const { return *store_; }

    private:
        std::unique_ptr<PreferenceStore> store_;
        PreferenceStore* previous_ = nullptr;
    };

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    void load();
    void set(const std::string& key, Value value);

    std::filesystem::path folder_;
    Values values_;
    bool persistent_ = false;
    // Values differ from what is on disk.
    bool dirty_ = false;
    // The main file on disk is one this store loaded or wrote, so it may become the backup.
    bool mainIsGood_ = false;
};

} // namespace platform

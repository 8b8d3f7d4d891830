#pragma once
#include <optional>
#include <string>

namespace platform {
class PreferenceStore;
}

namespace hivebreak::practice {

// The best practice time of each mission, in the preference store under "Practice.<level>"
// (hundredths of a second, an int). The only thing a practice run ever writes.
class PracticeRecord {
public:
    // The store key of `level`'s best time ("Practice.Mayan/05").
    static std::string key(const std::string& level);
    // The best cleared time of `level` in hundredths; nullopt when it has none yet.
    static std::optional<int> best(const platform::PreferenceStore& store, const std::string& level);
    // A cleared run of `hundredths` (>= 0): kept and saved when `level` has no time yet or a
    // slower one. True when it was kept.
    static bool offer(platform::PreferenceStore& store, const std::string& level, int hundredths);
};

} // namespace hivebreak::practice

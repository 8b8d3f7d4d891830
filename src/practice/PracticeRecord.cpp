#include "practice/PracticeRecord.h"

#include "platform/PreferenceStore.h"

namespace hivebreak::practice {

std::string PracticeRecord::key(const std::string& level) { return "Practice." + level; }

std::optional<int> PracticeRecord::best(const platform::PreferenceStore& store, const std::string& level) {
    // A stored value that is not a time (hand-edited, another type) counts as none.
    const int stored = store.getInt(key(level), -1);
    if (stored < 0) return std::nullopt;
    return stored;
}

bool PracticeRecord::offer(platform::PreferenceStore& store, const std::string& level, int hundredths) {
    if (hundredths < 0 || level.empty()) return false;
    if (auto old = best(store, level); old && *old <= hundredths) return false;
    store.setInt(key(level), hundredths);
    store.save();
    return true;
}

} // namespace hivebreak::practice

#include "progress/Settings.h"

#include "platform/PreferenceStore.h"

namespace hivebreak {

namespace {
constexpr const char* kMusic = "Music";
constexpr const char* kSFX = "SFX";
} // namespace

int Settings::getMusicPref() { return platform::PreferenceStore::instance().getInt(kMusic, 0); }

int Settings::getSoundFXPref() { return platform::PreferenceStore::instance().getInt(kSFX, 0); }

} // namespace hivebreak

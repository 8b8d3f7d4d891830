/*
 * Holds the share text and picture name as scene fields and works out the picture's full path on
 * demand, without touching the file.
 */
#include "services/ShareSheet.h"

#include "engine/AssetPath.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(ShareSheet);

void ShareSheet::describe(engine::ClassBuilder<ShareSheet>& c) {
    c.field("text", &ShareSheet::text).field("screenshotName", &ShareSheet::screenshotName);
}

std::filesystem::path ShareSheet::screenshotPath() const {
    const std::filesystem::path& folder = platform::PreferenceStore::instance().folder();
    // Checked before joining, because an absolute right-hand path would replace the folder in
    // operator/.
    if (folder.empty() || !engine::AssetPath::isSafe(screenshotName)) return {};
    return folder / screenshotName;
}

} // namespace hivebreak

#pragma once
#include <filesystem>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The platform's share sheet on the object tagged "Share": what the player shares when they
// tap share on the end panel, a line of text and a picture of the mission.
class ShareSheet : public engine::Component {
public:
    std::string text;                            // the line to share
    std::string screenshotName = "Share.png";    // the picture's file in the data folder
    bool screenshotTaken = false;                // the picture file holds a fresh capture

    static void describe(engine::ClassBuilder<ShareSheet>& c);
    // Where the picture goes: the data folder of the preference store; empty when the store
    // keeps nothing on disk (tests), or when the name would leave that folder.
    std::filesystem::path screenshotPath() const;
};

} // namespace hivebreak

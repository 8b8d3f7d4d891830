#pragma once
#include <filesystem>

#include "engine/ObjectRef.h"
#include "engine/System.h"

namespace app {

// F12, in menus and missions: the frame on screen goes to a PNG in the data folder's
// `screenshots` folder (written whole), and a short note says so for two seconds.
class ScreenshotKey : public engine::System {
public:
    // `dataDir`: the data folder; pictures go to its `screenshots` folder, made when needed.
    explicit ScreenshotKey(std::filesystem::path dataDir) : folder_(std::move(dataDir) / "screenshots") {}

    // The folder the pictures go to.
    const std::filesystem::path& folder() const { return folder_; }
    // Sends the pictures to another folder (tests keep theirs apart).
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // Saves the last drawn frame now and shows the note; the file written, or empty on failure
    // (logged as a warning, and the note says so).
    std::filesystem::path take();

    void lateFrame() override;

    // Seconds the note stays up (real time, so it also fades while paused).
    static constexpr double kNoteSeconds = 2.0;
    // The note's template.
    static constexpr const char* kNoteTemplate = "Prefabs/Desktop/ScreenshotNote";

private:
    std::filesystem::path freeName() const;
    void showNote(bool saved);

    std::filesystem::path folder_;
    engine::ObjectRef note_;
    double noteUntil_ = 0.0;
};

} // namespace app

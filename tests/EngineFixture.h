#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/TagSetup.h"
#include "JsonTemplate.h"
#include "engine/Template.h"
#include "engine/audio/AudioSetup.h"

namespace hbtest {

// A live engine on the test assets folder with the game's tags, quiet on stderr, with a log
// capture.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_TEST_DATA_DIR "/assets";
        config.seed = 1234;
        engine_ = std::make_unique<engine::Engine>(config);
        // The test templates use the game's tags.
        auto tags = engine::TagSetup::installFile(HB_SOURCE_ASSET_DIR "/Tags.json", "Tags.json");
        EXPECT_TRUE(tags.ok()) << (tags.ok() ? "" : tags.error().describe());
        // Templates name sounds; the loader costs nothing until a clip is asked for.
        engine::audio::AudioSetup::registerLoaders(engine_->resources());
    }
    ~EngineFixture() override {
        engine_.reset();
        engine::Log::setEchoToStderr(true);
    }

    engine::Engine& engine() { return *engine_; }
    // One frame of 1/30 s (or `dt`).
    void tick(float dt = 1.0f / 30.0f) { engine_->tick(dt); }
    void ticks(int n, float dt = 1.0f / 30.0f) { for (int i = 0; i < n; ++i) engine_->tick(dt); }
    // A template built from JSON text; fails the test on a load error.
    std::shared_ptr<engine::Template> templateFrom(const std::string& json) { return templateFromJson(*engine_, json); }

    engine::Log::Capture log;

private:
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace hbtest

#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/SceneTableLoader.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "JsonTemplate.h"
#include "platform/PreferenceStore.h"

namespace hbtest {

// A live engine on the game's real assets folder with every subsystem installed headless
// (input, gamepads, software renderer, physics, silent audio), a fresh in-memory preference
// store, seed 1234 and frames of 1/30 s: what a headless run of the game sees.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : GameFixture(true) {}
    // `drawFrames` false: installed as `--headless --no-render` installs it.
    explicit GameFixture(bool drawFrames) : prefs_(std::make_unique<platform::PreferenceStore>()) {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        config.seed = 1234;
        engine_ = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        options.noRender = !drawFrames;
        auto installed = app::Subsystems::install(*engine_, options, ::testing::TempDir());
        EXPECT_TRUE(installed.ok()) << (installed.ok() ? "" : installed.error());
        auto table = app::SceneTableLoader::load(engine_->resources());
        EXPECT_TRUE(table.ok()) << (table.ok() ? "" : table.error().describe());
        if (table) engine_->scenes().setTable(table.value());
    }
    ~GameFixture() override {
        engine_.reset();
        engine::Log::setEchoToStderr(true);
    }

    engine::Engine& engine() { return *engine_; }
    void tick(float dt = 1.0f / 30.0f) { engine_->tick(dt); }
    void ticks(int n, float dt = 1.0f / 30.0f) { for (int i = 0; i < n; ++i) engine_->tick(dt); }
    void seconds(float s, float dt = 1.0f / 30.0f) { ticks(static_cast<int>(s / dt + 0.5f), dt); }

    // A real template by asset path ("Prefabs/Enemies/Flea"); fails the test if it does not load.
    std::shared_ptr<engine::Template> prefab(const std::string& path) {
        auto t = engine_->resources().load<engine::Template>(path);
        EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.error().describe());
        return t.ok() ? t.value() : nullptr;
    }
    // An object of the active scene by its path from a root object's name ("Carousel/Frame/Picture"),
    // switched off ones too; nullptr if there is none.
    engine::SceneObject* findByPath(const std::string& path) {
        const auto slash = path.find('/');
        engine::SceneObject* o = engine_->find(path.substr(0, slash));
        return o && slash != std::string::npos ? o->find(path.substr(slash + 1)) : o;
    }
    // The same, failing the test when it is missing (a stand-in object is returned then).
    engine::SceneObject& objectAt(const std::string& path) {
        engine::SceneObject* o = findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : engine_->createObject("missing " + path);
    }
    // A template built from JSON text on the real assets; fails the test on a load error.
    std::shared_ptr<engine::Template> templateFrom(const std::string& json) { return templateFromJson(*engine_, json); }
    // A copy of a real template in the active scene at `at`.
    engine::SceneObject* spawn(const std::string& path, engine::Vec3 at = {}) {
        auto t = prefab(path);
        return t ? &engine_->instantiate(*t, at, {}) : nullptr;
    }

    engine::Log::Capture log;

private:
    platform::PreferenceStore::Installation prefs_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace hbtest

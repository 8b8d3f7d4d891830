#pragma once
#include <initializer_list>
#include <string>

#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "enemies/BossLife.h"
#include "engine/input/Input.h"
#include "hud/ProgressSlider.h"
#include "mission/ChallengeManager.h"
#include "platform/PreferenceStore.h"

namespace hbtest {

// A real boss mission played from its brief: the boss comes out of its portal, its life fills
// the gauge and the gauge follows it down; its death clears the mission with its unlocks.
class BossMission : public GameFixture {
protected:
    // Starts `level` and closes its brief; null (with a failure) when it does not play.
    hivebreak::ChallengeManager* startMission(const std::string& level) {
        EXPECT_TRUE(app::MissionLauncher::start(level));
        seconds(1.5f);
        hivebreak::ChallengeManager* m = hivebreak::ChallengeManager::find();
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        engine::input::Input::instance().tapKey(engine::input::Key::Enter);
        seconds(0.5f);
        EXPECT_TRUE(m->isGamePlaying);
        m->isTutorial = false;
        manager = m;
        return m;
    }
    // The boss of type T once a portal has released it (within 10 s), or null.
    template <typename T> T* awaitBoss() {
        T* boss = nullptr;
        for (int i = 0; i < 30 * 10 && !boss; ++i) {
            tick();
            boss = engine().template findComponent<T>();
        }
        return boss;
    }
    hivebreak::ProgressSlider* gauge() {
        engine::SceneObject* o = engine().find("ProgressSlider");
        return o ? o->getComponent<hivebreak::ProgressSlider>() : nullptr;
    }
    // The gauge holds the boss's `full` life and follows a hit of 10.
    void expectGaugeFollows(hivebreak::BossLife& life, float full) {
        hivebreak::ProgressSlider* g = gauge();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->boss.get(), &life) << "filled, the gauge follows the boss";
        EXPECT_FLOAT_EQ(g->initialLife, full);
        life.takeDamage(10.0f, 1);
        tick();
        EXPECT_FLOAT_EQ(g->slider->value(), full - 10.0f);
    }
    // Kills the boss; the mission is cleared within 4 s and every key of `unlocks` is set.
    void expectDeathClears(hivebreak::BossLife& life, std::initializer_list<const char*> unlocks) {
        life.takeDamage(10000.0f, 1);
        for (int i = 0; i < 30 * 4 && !manager->isGameDone; ++i) tick();
        ASSERT_TRUE(manager->isGameDone);
        EXPECT_EQ(manager->result, hivebreak::ChallengeManager::ChallengeResult::cleared);
        for (const char* key : unlocks) EXPECT_EQ(platform::PreferenceStore::instance().getInt(key), 1) << key;
    }

    hivebreak::ChallengeManager* manager = nullptr;
};

} // namespace hbtest

/*
 * Turns mission numbers into HUD text. Kills and time are read from the manager on each frame,
 * while ammunition and shield are written when setAmmo and SetShield are called. setUp runs once,
 * from onCreate if the manager is already there and otherwise from onStart, and picks the layout:
 * endless hides the progress gauge, other missions hide the score panel. Text references may be
 * empty, and such a number is skipped.
 */
#include "hud/HUDScript.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "mission/Tags.h"
#include "hud/TextColorChanger.h"
#include "mission/ChallengeManager.h"
#include "weapons/WeaponHandler.h"
#include "weapons/WeaponOptions.h"

namespace hivebreak {

HB_COMPONENT(HUDScript);

void HUDScript::describe(engine::ClassBuilder<HUDScript>& c) {
    c.field("timeText", &HUDScript::timeText).field("killsText", &HUDScript::killsText);
    c.field("ammoText", &HUDScript::ammoText).field("shieldText", &HUDScript::shieldText);
    c.field("scoreText", &HUDScript::scoreText);
    c.method("setAmmo", &HUDScript::setAmmo).method("SetShield", &HUDScript::SetShield);
}

std::string HUDScript::formatCount(int value) {
    char buf[24];
    // The sign is written apart because a width of 4 would count it: -42 would give "-042" instead
    // of "-0042". Widening before negating keeps the lowest int from overflowing.
    std::snprintf(buf, sizeof buf, value < 0 ? "-%04lld" : "%04lld",
                  value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
    return buf;
}

std::string HUDScript::formatShield(float shield) {
    // Halves round away from zero (12.5 shows 013%).
    const long long whole = std::isfinite(shield) ? std::llround(shield) : 0;
    char buf[24];
    // A shield that is not finite arrives here as 0 and shows "000%". So does -0.4, which rounds
    // to 0 and loses its sign.
    std::snprintf(buf, sizeof buf, whole < 0 ? "-%03lld%%" : "%03lld%%", whole < 0 ? -whole : whole);
    return buf;
}

std::string HUDScript::convertToTime(float t) {
    // Written as a negated test so that NaN also gives "00:00".
    if (!(t > 0.0f)) return "00:00";
    const long long minutes = static_cast<long long>(std::floor(t / 60.0f));
    // Part seconds are dropped: 125.7 gives 2 minutes, leaves 5.7 and shows "02:05". Minutes do
    // not roll over into hours, so 3600 shows "60:00".
    const long long secs = static_cast<long long>(std::floor(t - static_cast<float>(minutes) * 60.0f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes, secs);
    return buf;
}

void HUDScript::setAmmo(int ammo) {
    if (auto* t = ammoText.get()) t->text = formatCount(ammo);
}

void HUDScript::SetShield(float shield) {
    if (auto* t = shieldText.get()) t->text = formatShield(shield);
}

void HUDScript::onCreate() {
    if (auto* t = shieldText.get()) color = t->color;
    manager = ChallengeManager::find();
    if (manager) setUp();
}

// The mission scene makes its interface before the level, so the manager and the character
// may only be there at the first frame.
void HUDScript::onStart() {
    if (setUp_) return;
    manager = ChallengeManager::find();
    setUp();
}

void HUDScript::setUp() {
    setUp_ = true;
    engine::Engine& e = engine::Engine::instance();
    if (auto* player = e.findWithTag(tags::Player); player && player->childCount() > 0) {
        const auto* hand = player->getComponent<WeaponHandler>();
        // Without a WeaponHandler the first child is taken as the weapon; the childCount check
        // above makes child(0) valid.
        engine::SceneObject* held = hand ? hand->heldWeapon() : player->child(0);
        if (auto* weapon = held ? held->getComponent<WeaponOptions>() : nullptr) setAmmo(weapon->currentAmmo);
    }

    const ChallengeManager* m = manager.get();
    // No manager counts as not endless, so m is never null past the return below.
    const bool endless = m && m->isEndless();
    if (!endless) {
        if (auto* score = object().find("ScorePanel")) score->setActive(false);
        return;
    }
    if (auto* gauge = object().find("ProgressSlider")) gauge->setActive(false);
    if (auto* t = scoreText.get()) {
        t->text = formatCount(m->InitialHighscore);
        colorChanger = t->object().getComponent<TextColorChanger>();
        if (auto* cc = colorChanger.get()) cc->setEnabled(false);
    }
}

void HUDScript::onFrame() {
    // Searched for on each frame until found; a count passed to setAmmo before then is not kept.
    if (!ammoText) {
        if (auto* count = object().find("StatsPanel/AmmoCount")) ammoText = count->getComponent<engine::ui::Text>();
    }
    const ChallengeManager* m = manager.get();
    if (!m) return;
    if (auto* t = killsText.get()) t->text = formatCount(m->totalKills);
    if (auto* t = timeText.get()) t->text = convertToTime(m->remainingTime);

    if (!m->isEndless()) return;
    // A tie does not beat the high score: with 40 to beat, 40 kills still show "0040" with the
    // colour changer off, and 41 switch it on and show "0041".
    if (m->InitialHighscore >= m->totalKills) {
        if (auto* cc = colorChanger.get()) cc->setEnabled(false);
        return;
    }
    if (auto* cc = colorChanger.get()) cc->setEnabled(true);
    if (auto* t = scoreText.get()) t->text = formatCount(m->totalKills);
}

} // namespace hivebreak

#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rgba.h"
#include "engine/ui/Text.h"
#include "mission/HudReadout.h"

namespace hivebreak {

class ChallengeManager;
class TextColorChanger;

// The numbers of the in-game HUD: clock, kills, ammunition, shield, endless score.
class HUDScript : public HudReadout {
public:
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<engine::ui::Text> timeText;
    engine::ComponentRef<engine::ui::Text> killsText;
    engine::ComponentRef<engine::ui::Text> ammoText;   // found under "StatsPanel/AmmoCount" if left empty
    engine::ComponentRef<engine::ui::Text> shieldText;
    engine::ComponentRef<engine::ui::Text> scoreText;  // endless: the high score, then the score once beaten
    engine::Rgba color;                                // the shield text's colour at creation
    engine::ComponentRef<TextColorChanger> colorChanger;

    static void describe(engine::ClassBuilder<HUDScript>& c);
    // Writes the ammunition count (at least four digits); nothing until the text is found.
    void setAmmo(int ammo) override;
    // Writes the shield as a three-digit percentage ("050%").
    void SetShield(float shield) override;
    // The HUD clock: "mm:ss", and "00:00" once the time is not above 0.
    static std::string convertToTime(float t);

    // Counts on the HUD: at least four digits, a minus sign in front ("0042", "-0042").
    static std::string formatCount(int value);
    // The shield: rounded, at least three digits, then "%" ("050%", "008%").
    static std::string formatShield(float shield);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    // Shows the gauge or the score panel and the first numbers, once the mission is there.
    void setUp();
    bool setUp_ = false;
};

} // namespace hivebreak

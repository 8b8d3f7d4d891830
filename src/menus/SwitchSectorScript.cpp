/*
 * Steps through a row of sectors and enters the one shown. MoveIndex() changes index and
 * targetScene at once, then starts FadeOut(), which dims the picture, has fillSector() swap the
 * contents and brightens it again. fillSector() works out picture, texts and score from index,
 * with isUnlocked() and hasMissions() choosing between the locked, coming soon and open forms;
 * goBackToScene() asks the same two before it loads. A language change goes straight to
 * fillSector(), without a fade.
 */
#include "menus/SwitchSectorScript.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "flow/AutoText.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MapLoading.h"
#include "flow/LoadingScreen.h"
#include "flow/Scenes.h"
#include "mission/LocalizedMissionBrief.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(SwitchSectorScript);

namespace {
// Gives null for an index outside the list, so the parallel lists may be shorter than
// targetScenes. The pointer refers into the list and holds only while the list is unchanged.
template <typename T> const T* at(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// A null key, which at() gives for a missing entry, becomes an empty text instead of a lookup.
std::string localized(const std::string* key) { return key ? platform::Localizer::instance().text(*key) : std::string(); }

// The stored high score of an endless level, by its world.
int endlessHighScore(std::string_view level) {
    // The world is the start of the level name, slash included: "Desert/00" picks
    // getHSDesertEndless. The getters are kept as pointers, so only the matching one is called; a
    // name of no listed world scores 0.
    static constexpr std::array<std::pair<std::string_view, int (*)()>, 4> kWorlds{{
        {"Mayan/", &Settings::getHSMayanEndless}, {"Desert/", &Settings::getHSDesertEndless},
        {"Skycraper/", &Settings::getHSCityEndless}, {"Space/", &Settings::getHSSpaceEndless}}};
    for (const auto& [world, get] : kWorlds)
        if (level.starts_with(world)) return get();
    return 0;
}
} // namespace

void SwitchSectorScript::describe(engine::ClassBuilder<SwitchSectorScript>& c) {
    c.field("targetScenes", &SwitchSectorScript::targetScenes)
        .field("images", &SwitchSectorScript::images)
        .field("titles", &SwitchSectorScript::titles)
        .field("descriptions", &SwitchSectorScript::descriptions)
        .field("levelsToUnlockSectors", &SwitchSectorScript::levelsToUnlockSectors)
        .field("isEndlessSelection", &SwitchSectorScript::isEndlessSelection)
        .field("endlessLevels", &SwitchSectorScript::endlessLevels)
        .field("firstLevels", &SwitchSectorScript::firstLevels)
        .field("comingSoonDescription", &SwitchSectorScript::comingSoonDescription)
        .field("TitleArea", &SwitchSectorScript::TitleArea)
        .field("SectorDescription", &SwitchSectorScript::SectorDescription)
        .field("image", &SwitchSectorScript::image)
        .field("lockedImage", &SwitchSectorScript::lockedImage)
        .field("LockedSector", &SwitchSectorScript::LockedSector)
        .field("LockedDescription", &SwitchSectorScript::LockedDescription)
        .field("highScoreText", &SwitchSectorScript::highScoreText)
        .field("highScoreKey", &SwitchSectorScript::highScoreKey);
    c.method("MoveIndex", &SwitchSectorScript::MoveIndex).method("goBackToScene", &SwitchSectorScript::goBackToScene);
}

// The texts are written first, so they are already right during the fade-out. MoveIndex(0) then
// sets targetScene for the current index and starts the fade.
void SwitchSectorScript::onEnable() {
    platform::Localizer& localizer = platform::Localizer::instance();
    languageChanged_ = localizer.languageChanged.subscribe([this](platform::Localizer& l) { OnChangeLanguage(l); });
    OnChangeLanguage(localizer);
    MoveIndex(0);
}

// The handler captures this, so the subscription lasts only as long as the component is enabled.
// The next onEnable() rewrites the texts, which picks up a language changed in between.
void SwitchSectorScript::onDisable() { languageChanged_.reset(); }

bool SwitchSectorScript::isUnlocked(int sector) const {
    const std::string* key = at(levelsToUnlockSectors, sector);
    // A sector without an entry stays locked, whereas in hasMissions() a missing entry counts as a
    // yes.
    if (!key) return false;
    // "none" is tested first, so no preference is read for it; otherwise only a stored value of
    // exactly 1 opens the sector.
    return *key == "none" || platform::PreferenceStore::instance().getInt(*key) == 1;
}

bool SwitchSectorScript::hasMissions(int sector) const {
    const std::string* level = at(isEndlessSelection ? endlessLevels : firstLevels, sector);
    return !level || MapLoading::isBuilt(*level);
}

void SwitchSectorScript::MoveIndex(int val) {
    const int count = sectorCount();
    if (count == 0) return;
    index += val;
    // With 4 sectors, 3 + 1 = 4 becomes 0 and 0 - 1 = -1 becomes 3. What goes past an end is not
    // carried over: from 3, a move of 2 also gives 0.
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    // Set before the fade, so entering while the old picture is still fading already goes to the
    // new sector.
    targetScene = targetScenes[static_cast<std::size_t>(index)];
    // A quick second move starts its fade afresh rather than running two at once.
    stopAllSequences();
    startSequence(FadeOut());
}

engine::Sequence SwitchSectorScript::FadeOut() {
    engine::Time& time = engine::Engine::instance().time();
    // Alpha changes by twice the frame time, so each half of the fade lasts about half a second; a
    // frame of 0.1 s takes off 0.2.
    for (float alpha = 1.0f; alpha > 0.0f; alpha -= 2.0f * time.deltaTime()) {
        setAlpha(alpha);
        co_await engine::nextFrame();
    }
    // No frame passes between this swap and the alpha of 0 set next, so the new picture is not
    // seen at the old one's last alpha.
    fillSector(true);
    for (float alpha = 0.0f; alpha < 1.0f; alpha += 2.0f * time.deltaTime()) {
        setAlpha(alpha);
        co_await engine::nextFrame();
    }
    // The loop ends before it writes 1, so full opacity is set here.
    setAlpha(1.0f);
}

void SwitchSectorScript::setAlpha(float alpha) {
    if (auto* picture = image.get()) picture->color.a = alpha < 0.0f ? 0.0f : alpha;
}

void SwitchSectorScript::fillSector(bool typeDescription) {
    const bool open = isUnlocked(index);
    std::string description;
    if (open) {
        if (auto* picture = image.get())
            if (const auto* sprite = at(images, index)) picture->image = *sprite;
        if (auto* title = TitleArea.get()) title->text = localized(at(titles, index));
        description = hasMissions(index) ? localized(at(descriptions, index)) : localized(&comingSoonDescription);
    } else {
        if (auto* picture = image.get()) picture->image = lockedImage;
        if (auto* title = TitleArea.get()) title->text = localized(&LockedSector);
        description = localized(&LockedDescription);
    }
    // After a move the description is typed out; on a language change it is written whole into the
    // Text on the typer's own object.
    if (auto* typer = SectorDescription.get()) {
        if (typeDescription) typer->AssignTextAndStartTyping(description);
        else if (auto* text = typer->getComponent<engine::ui::Text>()) text->text = description;
    }
    // A sector that is locked, has no endless level or has no level file gets an empty text, which
    // also clears the score of the sector shown before.
    if (auto* score = highScoreText.get()) {
        const std::string* level = at(endlessLevels, index);
        score->text = open && level && hasMissions(index)
                          ? LocalizedMissionBrief::getTranslatedBrief(highScoreKey, {std::to_string(endlessHighScore(*level))})
                          : std::string();
    }
}

void SwitchSectorScript::OnChangeLanguage(platform::Localizer&) {
    // The shown sector's own texts, locked or not, at once: no need to wait for a move.
    fillSector(false);
}

void SwitchSectorScript::goBackToScene() {
    if (!isUnlocked(index) || !hasMissions(index)) return;
    if (isEndlessSelection) {
        const std::string* level = at(endlessLevels, index);
        // Filled in before the load starts. practice and dailyDate are reset with the name, so
        // that values left by an earlier choice do not stay with this level.
        if (LevelSelectionScript* chooser = LevelSelectionScript::instance(); chooser && level) {
            chooser->levelName = *level;
            chooser->practice = false;
            chooser->dailyDate.clear();
        }
    }
    auto op = Scenes::loadAsync(targetScene);
    // Without a load operation there is nothing for the overlay to wait for, so it is not shown.
    if (!op) return;
    if (LoadingScreen* overlay = LoadingScreen::instance()) overlay->waitForLevelLoading(op);
}

} // namespace hivebreak

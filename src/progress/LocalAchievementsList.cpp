/*
 * Fills a two-column list from the local records whenever it is enabled. Rows are instantiated
 * only while the columns hold fewer than there are achievements; then all texts are rewritten, so
 * newly earned dates appear. Both steps use the same split point, which keeps each record matched
 * to its row.
 */
#include "progress/LocalAchievementsList.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/Localizer.h"
#include "progress/LocalRecords.h"

namespace hivebreak {

HB_COMPONENT(LocalAchievementsList);

namespace {

// A missing child, or one without a Text, is passed over.
void setText(engine::SceneObject& rowObject, const char* child, const std::string& text) {
    if (engine::SceneObject* part = rowObject.find(child))
        if (auto* t = part->getComponent<engine::ui::Text>()) t->text = text;
}

} // namespace

void LocalAchievementsList::describe(engine::ClassBuilder<LocalAchievementsList>& c) {
    c.field("row", &LocalAchievementsList::row).field("lockedKey", &LocalAchievementsList::lockedKey);
}

void LocalAchievementsList::onEnable() {
    engine::SceneObject& self = object();
    if (!row || self.childCount() < 2) {
        engine::Log::warning(self.name() + ": the achievements list needs a row and two columns");
        return;
    }
    const std::vector<LocalRecords::AchievementRow> rows = LocalRecords::instance().achievements();
    engine::SceneObject* columns[2] = {self.child(0), self.child(1)};
    // Rounds up: 15 achievements split into 8 and 7.
    const std::size_t firstColumn = (rows.size() + 1) / 2;
    // Rows are made once: the list of achievements does not change while the game runs.
    while (columns[0]->childCount() + columns[1]->childCount() < rows.size()) {
        // The first column is filled to its share before the second. Any other child placed in a
        // column would be counted as a row.
        engine::SceneObject* column = columns[0]->childCount() < firstColumn ? columns[0] : columns[1];
        engine::Engine::instance().instantiate(*row, column);
    }
    platform::Localizer& words = platform::Localizer::instance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::SceneObject* column = i < firstColumn ? columns[0] : columns[1];
        // With 5 rows the split is 3, so index 4 is child 1 of the second column.
        engine::SceneObject* r = column->child(i < firstColumn ? i : i - firstColumn);
        if (!r) continue;
        setText(*r, "Label", words.text(rows[i].nameKey));
        setText(*r, "Value", rows[i].date ? *rows[i].date : words.text(lockedKey));
    }
}

} // namespace hivebreak

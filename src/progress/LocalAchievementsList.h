#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace hivebreak {

// The achievements screen's list: one row per achievement of the local records, its name and
// the date it was earned or "locked", refreshed each time the screen opens. The rows are made
// from `row` (children "Label" and "Value", each with a Text) and split between the object's
// first two children, the first column taking the odd one.
class LocalAchievementsList : public engine::Component {
public:
    engine::AssetRef<engine::Template> row; // one row
    std::string lockedKey = "Achievements.Locked"; // the localization key of a locked row's value

    static void describe(engine::ClassBuilder<LocalAchievementsList>& c);
    // Makes the rows the first time, then writes every row's texts.
    void onEnable() override;
};

} // namespace hivebreak

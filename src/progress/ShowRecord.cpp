/*
 * Picks the number for a Record and writes it in decimal into the text element of the same object.
 * setText calls value afresh each time and keeps no copy, so the text shows what the counter or
 * the store held at the last call.
 */
#include "progress/ShowRecord.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/PreferenceStore.h"
#include "progress/DeploymentUtil.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(ShowRecord);

void ShowRecord::describe(engine::ClassBuilder<ShowRecord>& c) {
    c.field("record", &ShowRecord::record);
    c.method("setText", &ShowRecord::setText);
}

int ShowRecord::value(Record record) {
    switch (record) {
    case Record::DeploymentsLeft:
        if (DeploymentUtil* counter = DeploymentUtil::instance()) return counter->getDeploymentsLeft();
        // A menu shown without the counter (a test, a tool) reads the store the same way.
        return std::clamp(platform::PreferenceStore::instance().getInt("deployments", 0), 0, 99);
    case Record::MayanEndless: return Settings::getHSMayanEndless();
    case Record::DesertEndless: return Settings::getHSDesertEndless();
    case Record::CityEndless: return Settings::getHSCityEndless();
    case Record::SpaceEndless: return Settings::getHSSpaceEndless();
    }
    // Every named record returns above, so only a number outside the enum gets here.
    return 0;
}

void ShowRecord::setText() {
    // An object with no Text is left alone, and the value is not read.
    if (auto* text = getComponent<engine::ui::Text>()) text->text = std::to_string(value(record));
}

} // namespace hivebreak

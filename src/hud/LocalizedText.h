#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace hivebreak {

// Fills the text element on its object with the text of `key` in the current language, and
// again whenever the language changes.
class LocalizedText : public engine::Component {
public:
    std::string key;

    static void describe(engine::ClassBuilder<LocalizedText>& c);
    // Writes the text now.
    void refresh();

    void onEnable() override;
    void onDisable() override;

private:
    engine::Subscription languageChanged_;
};

} // namespace hivebreak

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CallBinding.h"
#include "engine/ui/CancelAction.h"
#include "engine/ui/PointerBindings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::ui::CallBinding;

// Every control of every scene calls something that is there: a binding's target exists and
// one of its components has the method. A wrong path in a menu or panel file otherwise shows
// only as an error line when a player presses that control.
class BindingsTest : public hbtest::GameFixture {
protected:
    void check(const std::string& where, const std::vector<CallBinding>& bindings) {
        for (const CallBinding& b : bindings) {
            engine::SceneObject* target = b.target.get();
            if (!target) {
                ADD_FAILURE() << where << ": the binding to '" << b.method << "' has no target";
                continue;
            }
            bool found = false;
            for (const auto& c : target->components()) found = found || c->hasMethod(b.method);
            EXPECT_TRUE(found) << where << ": nothing on '" << target->name() << "' has '" << b.method << "'";
        }
    }
    template <typename T> void checkAll(std::vector<CallBinding> T::*field, const std::string& scene) {
        for (T* c : engine().findComponents<T>(true)) check(scene + " " + c->object().name(), c->*field);
    }
};

TEST_F(BindingsTest, EveryControlOfEverySceneCallsSomethingThatIsThere) {
    const auto& table = engine().scenes().table();
    for (int index = 0; index < static_cast<int>(table.size()); ++index) {
        const std::string scene = table[static_cast<std::size_t>(index)].name;
        ASSERT_TRUE(engine().scenes().loadSceneNow(index).ok()) << scene;
        ticks(2); // the mission scene builds its level at its start
        checkAll(&engine::ui::Button::onClick, scene);
        checkAll(&engine::ui::Toggle::onValueChanged, scene);
        checkAll(&engine::ui::Slider::onValueChanged, scene);
        checkAll(&engine::ui::CancelAction::onCancel, scene);
        checkAll(&engine::ui::PointerBindings::onPress, scene);
        checkAll(&engine::ui::PointerBindings::onRelease, scene);
    }
}

} // namespace

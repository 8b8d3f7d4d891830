/*
 * Checks that the message system shows its texts with copies from a template pool and gives them
 * back when they have risen. The constructor places the interface and runs a frame before it looks
 * up the message canvas. The tests then compare the pool's size, which counts its copies, with the
 * number available, which counts the free ones.
 */
#include "MissionUiFixture.h"
#include "effects/MessageSystem.h"
#include "platform/TemplatePool.h"

namespace {

class FloatingTextTest : public hbtest::MissionUiFixture {
protected:
    FloatingTextTest() {
        placeInterface();
        tick();
        messages = engine().findWithTag("MessageCanvas")->getComponent<hivebreak::MessageSystem>();
        text = messages->textObject.get();
    }
    platform::TemplatePool& pools() { return platform::TemplatePool::instance(); }

    hivebreak::MessageSystem* messages = nullptr;
    // The template's address is the key under which the pool is asked for its counts.
    const engine::Template* text = nullptr;
};

TEST_F(FloatingTextTest, RisesThirtySixUnitsThenGoesBackToItsPool) {
    ASSERT_EQ(pools().size(text), 5);
    messages->SetNewMessage("+10", {100.0f, 50.0f, 0.0f}, {}, 1.0f);
    engine::SceneObject* shown = nullptr;
    for (const auto& child : engine().findWithTag("MessageCanvas")->children())
        if (child->activeSelf()) shown = child.get();
    ASSERT_NE(shown, nullptr) << "the text is placed under the message canvas";
    EXPECT_EQ(shown->getComponent<engine::ui::Text>()->text, "+10");

    float lastY = shown->transform().position().y;
    int frames = 0;
    while (shown->activeSelf() && frames < 60) {
        // Read before the tick, so it keeps the last height at which the text was still showing.
        lastY = shown->transform().position().y;
        tick();
        ++frames;
    }
    // Allows one and a half frames either way; the height below may miss one frame's rise of 2
    // units.
    EXPECT_NEAR(frames / 30.0f, 0.6f, 1.5f / 30.0f);
    EXPECT_NEAR(lastY - 50.0f, 36.0f, 2.5f); // 60 units a second for 0.6 s
    EXPECT_EQ(pools().available(text), 5);
}

TEST_F(FloatingTextTest, SixAtOnceGrowThePool) {
    for (int i = 0; i < 6; ++i) messages->SetNewMessage("Shield up", {10.0f * i, 0.0f, 0.0f}, {}, 1.0f);
    // The five copies made ahead are all in use, so the sixth is added, and it stays in the pool
    // afterwards.
    EXPECT_EQ(pools().size(text), 6);
    EXPECT_EQ(pools().available(text), 0);
    seconds(0.8f);
    EXPECT_EQ(pools().available(text), 6);
}

TEST_F(FloatingTextTest, ScaleIsApplied) {
    messages->SetNewMessage("x", {}, {}, 0.5f);
    for (const auto& child : engine().findWithTag("MessageCanvas")->children())
        if (child->activeSelf()) {
            EXPECT_FLOAT_EQ(child->transform().lossyScale().x, 0.5f);
        }
}

} // namespace

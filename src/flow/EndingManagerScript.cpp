/*
 * Runs the ending as a chain in which each step starts the next: FadeIn, WalkIn, MessagesToLine2,
 * Shaking, MessagesToLine4, Scientist, Turn, WalkOff. The steps that type share textIndex, which
 * only grows, so their order decides which line appears where: 0 and 1 before the shaking, 2
 * during it, 3 after it, 4 and 5 with the scientist, 6 and 7 after the turn. A missing character,
 * text or camera drops its own part while the chain goes on.
 */
#include "flow/EndingManagerScript.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "flow/AutoText.h"
#include "flow/CinematicCharacter.h"
#include "mission/ScreenFade.h"
#include "platform/Localizer.h"
#include "player/CameraFollow.h"
#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(EndingManagerScript);

namespace {
// Seconds each story line stays before the next.
constexpr float kLineTime = 5.0f;
// How fast the sky blends to black while the ground shakes, per second.
constexpr float kDarkenRate = 5.0f;
// Closer than this on every channel is black: a blend by a fraction of the rest never gets
// all the way there in floats.
constexpr float kBlackTolerance = 1e-5f;

engine::render::Camera* mainCamera() { return engine::render::Camera::main(); }

float frameTime() { return engine::Engine::instance().time().deltaTime(); }
} // namespace

void EndingManagerScript::describe(engine::ClassBuilder<EndingManagerScript>& c) {
    c.field("text", &EndingManagerScript::text)
        .field("texts", &EndingManagerScript::texts)
        .field("colonel", &EndingManagerScript::colonel)
        .field("lillith", &EndingManagerScript::lillith)
        .field("alien", &EndingManagerScript::alien)
        .field("commando", &EndingManagerScript::commando)
        .field("android", &EndingManagerScript::android)
        .field("scientist", &EndingManagerScript::scientist)
        .field("shakeSound", &EndingManagerScript::shakeSound)
        .field("music", &EndingManagerScript::music)
        .field("creditsHolder", &EndingManagerScript::creditsHolder);
    // WalkIn, MessagesToLine2 and Turn are started through invoke by these names, so a rename must
    // change both places.
    c.method("WalkIn", &EndingManagerScript::WalkIn)
        .method("MessagesToLine2", &EndingManagerScript::MessagesToLine2)
        .method("Shaking", &EndingManagerScript::Shaking)
        .method("MessagesToLine4", &EndingManagerScript::MessagesToLine4)
        .method("Scientist", &EndingManagerScript::Scientist)
        .method("Turn", &EndingManagerScript::Turn)
        .method("WalkOff", &EndingManagerScript::WalkOff);
}

bool EndingManagerScript::isBlack(engine::Rgba c) {
    return std::fabs(c.r) <= kBlackTolerance && std::fabs(c.g) <= kBlackTolerance &&
           std::fabs(c.b) <= kBlackTolerance && std::fabs(c.a - 1.0f) <= kBlackTolerance;
}

void EndingManagerScript::showLine() {
    // The index moves on before the checks, so a line that cannot be shown is still used up; the
    // loop in Messages relies on this to end.
    const int i = textIndex++;
    if (i < 0 || i >= static_cast<int>(texts.size())) return;
    if (AutoText* typer = text.get()) typer->AssignTextAndStartTyping(platform::Localizer::instance().text(texts[i]));
}

void EndingManagerScript::onCreate() { shake = object().getComponent<ScreenShake>(); }

void EndingManagerScript::onStart() { startSequence(FadeIn()); }

engine::Sequence EndingManagerScript::FadeIn() {
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        alpha -= frameTime();
        ScreenFade::setBlack(alpha);
        co_await engine::nextFrame();
    }
    stopAllSequences();
    invoke("WalkIn", 1.0f);
}

// Only the flag is set here, so each hero walks to the MoveToPosition it already holds. The first
// line comes two seconds later, whether or not they have arrived.
void EndingManagerScript::WalkIn() {
    // The scientist comes later, on his own.
    for (auto* hero : {colonel.get(), lillith.get(), alien.get(), commando.get(), android.get()})
        if (hero) hero->moveToPositon = true;
    invoke("MessagesToLine2", 2.0f);
}

engine::Sequence EndingManagerScript::Messages(int upTo) {
    while (textIndex < upTo) {
        showLine();
        co_await engine::waitSeconds(kLineTime);
    }
}

engine::Sequence EndingManagerScript::MessagesToLine2() {
    co_await startSequence(Messages(2));
    // Stop first, start second: the other way round the new step would be stopped as well.
    stopAllSequences();
    startSequence(Shaking());
}

engine::Sequence EndingManagerScript::Shaking() {
    AudioManager* audio = AudioManager::instance();
    // The quake sound waits for no other sound: one still playing keeps it silent.
    if (audio && audio->soundSource() && !audio->soundSource()->isPlayingAnything()) audio->PlaySound(shakeSound);
    // This line has no wait of its own; it stays until the darkening ends and the next step types
    // over it.
    showLine();
    while (engine::render::Camera* camera = mainCamera()) {
        if (isBlack(camera->backgroundColor)) break;
        if (shake) shake->setCameraShake();
        // Each frame covers a share of the remaining distance: at 0.02 s a frame that is 5 x 0.02
        // = 0.1, so a channel at 0.5 goes to 0.45, then 0.405.
        camera->backgroundColor = engine::math::lerp(camera->backgroundColor, engine::Rgba::black(), kDarkenRate * frameTime());
        co_await engine::nextFrame();
    }
    stopAllSequences();
    startSequence(MessagesToLine4());
}

engine::Sequence EndingManagerScript::MessagesToLine4() {
    co_await startSequence(Messages(4));
    startSequence(Scientist());
}

engine::Sequence EndingManagerScript::Scientist() {
    // Our art faces left: x scale 1 looks back at the scientist coming in from the left.
    if (CinematicCharacter* c = colonel.get()) {
        const engine::Vec3 s = c->transform().localScale();
        c->transform().setLocalScale({1.0f, s.y, s.z});
    }
    showLine();
    if (CinematicCharacter* s = scientist.get()) s->moveToPositon = true;
    co_await engine::waitSeconds(4.0f);
    showLine();
    stopAllSequences();
    // This delay takes the place of kLineTime for the line just shown.
    invoke("Turn", 5.0f);
}

engine::Sequence EndingManagerScript::Turn() {
    // Mirrored, the colonel looks right again, the way they all leave.
    if (CinematicCharacter* c = colonel.get()) {
        const engine::Vec3 s = c->transform().localScale();
        c->transform().setLocalScale({-1.0f, s.y, s.z});
    }
    co_await startSequence(Messages(8));
    startSequence(WalkOff());
}

engine::Sequence EndingManagerScript::WalkOff() {
    for (auto* hero : {colonel.get(), lillith.get(), alien.get(), commando.get(), android.get(), scientist.get()})
        if (hero) hero->walkTo(kWalkOffX);
    // Fallback scale when there is no colonel; otherwise the others take his y and z, with x at -1
    // to face right. The scientist keeps his own scale.
    engine::Vec3 colonelScale{-1.0f, 1.0f, 1.0f};
    if (CinematicCharacter* c = colonel.get()) colonelScale = c->transform().localScale();
    for (auto* hero : {lillith.get(), alien.get(), android.get(), commando.get()})
        if (hero) hero->transform().setLocalScale({-1.0f, colonelScale.y, colonelScale.z});
    engine::render::Camera* camera = mainCamera();
    if (camera)
        if (auto* follow = camera->object().getComponent<CameraFollow>()) follow->setEnabled(false);
    if (AutoText* typer = text.get()) typer->AssignTextAndStartTyping("");
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(music, 1.0f, true);

    // The camera is looked up again in each pass, as it may be gone after a frame's wait. From y 0
    // the rise takes 490 / 25 = 19.6 seconds; with no camera the credits come at once. z is taken
    // from this object, not from the camera.
    while ((camera = mainCamera()) && camera->transform().position().y < kCreditsHeight) {
        const engine::Vec3 p = camera->transform().position();
        camera->transform().setPosition({p.x, p.y + kRiseSpeed * frameTime(), transform().position().z});
        co_await engine::nextFrame();
    }
    if (engine::SceneObject* credits = creditsHolder.get()) credits->setActive(true);
}

} // namespace hivebreak

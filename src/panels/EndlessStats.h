#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class ChallengeManager;

// A line of the endless end panel: the run's time, its kills, or the new-high-score badge.
class EndlessStats : public engine::Component {
public:
    enum class Stats { Time = 0, Kills = 1, ScoreCheck = 2 };

    engine::ComponentRef<ChallengeManager> manager;
    Stats stat = Stats::Time;

    static void describe(engine::ClassBuilder<EndlessStats>& c);
    void onStart() override;
    void onFrame() override;

private:
    void showOnceTheRunIsOver();
    void checkScore(const ChallengeManager& m);
    bool shown_ = false;
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::EndlessStats::Stats> {
    using S = hivebreak::EndlessStats::Stats;
    static constexpr std::array<std::pair<std::string_view, S>, 3> values{
        {{"Time", S::Time}, {"Kills", S::Kills}, {"ScoreCheck", S::ScoreCheck}}};
};

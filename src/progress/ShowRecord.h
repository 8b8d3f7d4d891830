#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A text element showing the player's standing beside the statistics: the deployments left or
// one world's endless high score, read when it is created and each time it is shown again.
class ShowRecord : public engine::Component {
public:
    enum class Record { DeploymentsLeft = 0, MayanEndless = 1, DesertEndless = 2, CityEndless = 3, SpaceEndless = 4 };
    Record record = Record::DeploymentsLeft;

    static void describe(engine::ClassBuilder<ShowRecord>& c);
    // The value now: deployments 0..99, or the stored high score (the world's default if none).
    static int value(Record record);
    // Writes the value into the text element on this object.
    void setText();

    void onCreate() override { setText(); }
    void onEnable() override { setText(); }
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::ShowRecord::Record> {
    using R = hivebreak::ShowRecord::Record;
    static constexpr std::array<std::pair<std::string_view, R>, 5> values{
        {{"DeploymentsLeft", R::DeploymentsLeft}, {"MayanEndless", R::MayanEndless}, {"DesertEndless", R::DesertEndless},
         {"CityEndless", R::CityEndless}, {"SpaceEndless", R::SpaceEndless}}};
};

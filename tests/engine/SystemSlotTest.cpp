#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/System.h"

namespace {

// Systems that note, in one shared string, the order they start their frames in.
class Noting : public engine::System {
public:
    Noting(std::string& notes, char mark) : notes_(notes), mark_(mark) {}
    void beginFrame() override { notes_ += mark_; }

private:
    std::string& notes_;
    char mark_;
};
class First : public Noting { using Noting::Noting; };
class Second : public Noting { using Noting::Noting; };

class SystemSlotTest : public hbtest::EngineFixture {
protected:
    std::string notes;
};

TEST_F(SystemSlotTest, ASystemIsFoundByTheTypeItWasAddedAsAndRunsInOrder) {
    EXPECT_EQ(engine().system<First>(), nullptr);
    First& first = engine().addSystem(std::make_unique<First>(notes, '1'));
    int made = 0;
    auto makeSecond = [&] { ++made; return std::make_unique<Second>(notes, '2'); };
    Second& second = engine().systemOrAdd<Second>(makeSecond);
    EXPECT_EQ(&engine().systemOrAdd<Second>(makeSecond), &second);
    EXPECT_EQ(made, 1) << "made once, on first use";
    EXPECT_EQ(engine().system<First>(), &first);
    EXPECT_EQ(engine().system<Second>(), &second);
    EXPECT_EQ(engine().system<Noting>(), nullptr) << "found by its own type, not a base";

    // A second system of a type runs, but the first stays the one found.
    engine().addSystem(std::make_unique<First>(notes, '3'));
    EXPECT_EQ(engine().system<First>(), &first);
    tick();
    EXPECT_EQ(notes, "123");
}

} // namespace

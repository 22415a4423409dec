/*
 * Checks the helpers for text, numbers, random draws, lists, events, table values, listings,
 * cheats and bonuses with small inputs chosen at their edges. Each test builds the objects it
 * needs, and several collect letters in a string so that one comparison covers both which
 * callbacks ran and their order.
 */
#include "Host/Text.h"
#include "Logic/Utils/BonusValue.h"
#include "Logic/Utils/Cheat.h"
#include "Logic/Utils/DebugListing.h"
#include "Logic/Utils/Event.h"
#include "Logic/Utils/Formatting.h"
#include "Logic/Utils/Lists.h"
#include "Logic/Utils/Numbers.h"
#include "Logic/Utils/RandomSource.h"
#include "Logic/Utils/Serialize.h"
#include "Runtime/Input/KeyNames.h"
#include "Support/TestConsole.h"

#include <gmock/gmock.h>

#include <set>

namespace Korvane {
namespace {

using testing::ElementsAre;

// Rounding has to come before the split into units: 59.9996 rounds to 60.000 and must read
// 1:00.000, not 0:60.000. FormatTime lets minutes pass 59, while FormatTimeLong splits off hours,
// as in 3725 = 3600 + 2 * 60 + 5.
TEST(Formatting, TimesCarryTheirRoundingIntoTheMinutes) {
    EXPECT_EQ(FormatTime(5), "0:05.000");
    EXPECT_EQ(FormatTime(65.5), "1:05.500");
    EXPECT_EQ(FormatTime(3600), "60:00.000");
    EXPECT_EQ(FormatTime(59.9996), "1:00.000");
    EXPECT_EQ(FormatTimeShort(59.6), "1:00");
    EXPECT_EQ(FormatTimeLong(3599.6), "1:00:00");
    EXPECT_EQ(FormatTimeLong(3725), "1:02:05");
}

TEST(Formatting, AnyTranslationIsSafeAsAFormat) {
    // An inserted argument is not searched for placeholders again, so its own "%s" comes out
    // literally.
    EXPECT_EQ(FormatText("%s wins with %d points", {"%s", "8"}), "%s wins with 8 points");
    // A placeholder without an argument becomes empty text, and a spare argument is ignored.
    EXPECT_EQ(FormatText("%s and %.2f", {"one"}), "one and ");
    EXPECT_EQ(FormatText("none", {"spare"}), "none");
    // Only "%%" is reduced here. "%n", the "% d" in "5% done" and the final "%" are copied as they
    // stand, though printf would take the first two as conversions.
    EXPECT_EQ(FormatText("100%% %n 5% done %", {"x"}), "100% %n 5% done %");
}

// Split takes the text first and Explode the separator first. An empty separator gives Explode no
// result at all, rather than an empty list.
TEST(Formatting, SplitDropsEmptyEndsAndExplodeKeepsThem) {
    EXPECT_THAT(Split(",a,,b,", ","), ElementsAre("a", "", "b"));
    EXPECT_THAT(*Explode(",", ",a,"), ElementsAre("", "a", ""));
    EXPECT_FALSE(Explode("", "a"));
}

// The built-in remainder of -1 and 5 is -1; Mod gives -1 + 5 = 4 instead. DecMod steps down by one
// and wraps, from 0 to 2 for a divisor of 3.
TEST(Numbers, TheRemainderTakesTheDivisorsSign) {
    EXPECT_EQ(Mod(-1, 5), 4);
    EXPECT_EQ(Mod(1, -5), -4);
    EXPECT_EQ(Mod(-1.5, 5.0), 3.5);
    EXPECT_EQ(DecMod(0, 3), 2);
}

TEST(RandomSource, BetweenReachesBothEndsAndNothingBeyond) {
    RandomSource random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(random.Between(-1, 2));
    // The set has dropped duplicates and sorted the draws, so this fails both for an end never
    // reached and for a value outside the range.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
}

TEST(Lists, TheSortKeepsEqualItemsInOrder) {
    struct Item {
        int Key;
        char Tag;
        bool operator<(const Item& other) const { return Key < other.Key; }
    };
    std::string tags;
    for (const Item& item : ISort<Item>({{3, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}}))
        tags += item.Tag;
    EXPECT_EQ(tags, "bdac");
    // Counting from zero, 4 is the place behind the last 2, one past the upper bound of 3 that was
    // passed in.
    EXPECT_EQ(Bins<int>({1, 2, 2, 2, 9}, 2, 1, 3), 4);
    EXPECT_EQ(IndexInTable(std::vector{1, 2}, 3), -1);
}

TEST(Event, ListenersRunOnceInOrderAndLateOnesAtOnce) {
    Event event;
    std::string trace;
    // This listener adds another while the event is being signalled. The new one runs on the spot,
    // which puts 'b' before 'c'.
    event.AddListener([&] {
        trace += 'a';
        event.AddListener([&] { trace += 'b'; });
    });
    event.DelListener(event.AddListener([&] { trace += 'x'; }));
    event.AddListener([&] { trace += 'c'; });
    event.Signal();
    event.Signal();
    // After the reset a new listener waits for the next signal. None follows, so 'y' must not
    // appear.
    event.Reset();
    event.AddListener([&] { trace += 'y'; });
    EXPECT_EQ(trace, "abc");
}

TEST(Value, ADeepCopyKeepsSharingAndCycles) {
    const auto inner = std::make_shared<Table>(Table{.ClassName = "Inner"});
    const auto outer = std::make_shared<Table>(Table{{{1.0, inner}, {2.0, inner}}});
    inner->Entries.emplace_back("Back", outer);

    const auto copy = std::get<TableRef>(DeepCopy(outer));
    const auto innerCopy = std::get<TableRef>(copy->Entries[0].second);
    EXPECT_NE(innerCopy, inner);
    EXPECT_EQ(innerCopy->ClassName, "Inner");
    EXPECT_EQ(copy->Entries[1].second, Value(innerCopy));
    EXPECT_EQ(innerCopy->Entries[0].second, Value(copy));
    // The outer table refers back to the inner one, which is still being written, so both
    // references come out as none and the output ends.
    EXPECT_EQ(Serialize(inner), "{ Back = { [1] = none, [2] = none, }, }");
    // The tables hold each other through shared pointers and would never be freed. Emptying the
    // inner table breaks the cycle, once for the original and once for the copy.
    inner->Entries.clear();
    innerCopy->Entries.clear();
}

TEST(Value, OnlyWhatTheSerialiserWritesIsRead) {
    const std::string text = R"({ [1] = -2.5, Name = "a \"b\", \\", Inner = { On = true, }, })";
    EXPECT_EQ(Serialize(UnSerialize(text).value()), text);
    // Every shorter beginning of the text, the empty one included, must be refused.
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_FALSE(UnSerialize(text.substr(0, length))) << length;

    // Nesting this deep must end in a refusal, not in an exhausted call stack.
    std::string bottomless;
    for (int i = 0; i < 100000; ++i)
        bottomless += "{ a = ";
    EXPECT_FALSE(UnSerialize(bottomless));
    EXPECT_FALSE(UnSerialize("exit()"));
}

TEST(DebugListing, TellsOperationsFromOtherMembers) {
    Testing::TestConsole test;
    const Table object = DescribeObject("Bike", {{"Wheels", 2}}, {"Brake"});
    ListMembers(test.Console, object);
    ListFunctions(test.Console, object);
    EXPECT_THAT(test.Log, ElementsAre("Listing members for Bike", "number: Wheels", "Done",
                                      "Listing functions for Bike", "table", "function: Brake", "Done"));
}

TEST(Cheat, AWrongKeyStartsOverWithoutCounting) {
    Testing::TestConsole test;
    Cheat cheat("ab", test.Console);
    std::string completed;
    // The second A is wrong and clears the progress without counting as a new first key, so the B
    // after it fails too. The next A and B complete the code, and so does the pair after them.
    for (const char key : std::string("AABABAB"))
        completed += cheat.KeyInput(Runtime::KeyNamed(std::string("QVK_") + key)) ? 'y' : '-';
    EXPECT_EQ(completed, "----y-y");
}

TEST(BonusValue, ReportsOnlyAboveItsThreshold) {
    std::string trace;
    const auto note = [&](const char* what) { return [&trace, what](double value) { trace += what + ToText(value); }; };
    // With 5 and 10 as arguments, a value of 6 is reported as 60. The first round only reaches 5,
    // so neither an update nor its loss is noted, and the two calls of Start leave a single
    // "start". The second Succeed adds nothing.
    BonusValue bonus(5, 10, {[&] { trace += "start"; }, note(" update"), note(" won"), note(" lost")});
    bonus.Update(9);
    bonus.Start();
    bonus.Update(5);
    bonus.Fail();
    bonus.Start();
    bonus.Update(6);
    bonus.Update(7);
    bonus.Succeed();
    bonus.Succeed();
    EXPECT_EQ(trace, "start update60 update70 won70");
}

} // namespace
} // namespace Korvane

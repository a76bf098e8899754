/*
 * These tests pin the exact texts and values that NorvoExtensions' helpers give for numbers,
 * times, identifiers and scene objects. The three number tests first make a comma-decimal locale
 * global, so an implementation that formats or parses through the global locale fails them.
 * Helpers that report trouble are checked through a log capture as well as through their result.
 * The scene test is one running story: later steps use the children that earlier steps created and
 * moved.
 */
#include "framework/core/NorvoExtensions.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"

namespace norvo {
namespace {

// A device whose culture writes "1.234,5": the payload texts must not follow it.
struct CommaDecimal final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups are three digits long, so a stream under this locale writes 1234567 as "1.234.567".
    std::string do_grouping() const override { return "\3"; }
};

// Swaps the process-wide locale for one scope. The destructor puts the old one back even when a
// failed ASSERT returns early, so the comma does not leak into later tests.
class CommaDecimalLocale final {
public:
    CommaDecimalLocale()
        : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {}
    ~CommaDecimalLocale() { std::locale::global(_previous); }

private:
    std::locale _previous;
};

TEST(NorvoExtensionsTest, FixedPointTextIsInvariantUnderACommaDecimalLocale) {
    const CommaDecimalLocale locale;
    // A stream takes the global locale when it is constructed, so it must be created after the
    // swap to show it.
    std::ostringstream localeText;
    localeText << 0.5;
    ASSERT_EQ(localeText.str(), "0,5");  // the locale is in force

    struct FloatCase {
        float value;
        std::string text;
    };
    // Floats keep seven significant digits and never use an exponent: 1234.5678 becomes
    // "1234.568", and 123456789 keeps 1234568 and fills up with zeros to "123456800". Negative
    // zero loses its sign.
    for (const FloatCase& c : {
             FloatCase{1.0f, "1"},
             FloatCase{100.0f, "100"},
             FloatCase{0.5f, "0.5"},
             FloatCase{0.25f, "0.25"},
             FloatCase{0.1f, "0.1"},
             FloatCase{1e-7f, "0.0000001"},
             FloatCase{1234.5678f, "1234.568"},
             FloatCase{0.123456789f, "0.1234568"},
             FloatCase{123456789.0f, "123456800"},
             FloatCase{3.4e38f, "34" + std::string(37, '0')},
             FloatCase{1.17549435e-38f, "0." + std::string(37, '0') + "1175494"},
             FloatCase{-0.5f, "-0.5"},
             FloatCase{-1234567.0f, "-1234567"},
             FloatCase{0.0f, "0"},
             FloatCase{-0.0f, "0"},
         }) {
        EXPECT_EQ(NorvoExtensions::ToInvariantFixedPointString(c.value), c.text) << c.text;
    }

    struct DoubleCase {
        double value;
        std::string text;
    };
    // Doubles keep fifteen significant digits, which hides binary noise: 0.1 + 0.2 is
    // 0.30000000000000004 and reads "0.3".
    for (const DoubleCase& c : {
             DoubleCase{0.1, "0.1"},
             DoubleCase{0.1 + 0.2, "0.3"},
             DoubleCase{1e-20, "0.00000000000000000001"},
             DoubleCase{12345.678901234567, "12345.6789012346"},
             DoubleCase{1234567890123456789.0, "1234567890123460000"},
             DoubleCase{-123.456, "-123.456"},
             DoubleCase{-0.0, "0"},
         }) {
        EXPECT_EQ(NorvoExtensions::ToInvariantFixedPointString(c.value), c.text) << c.text;
    }
}

TEST(NorvoExtensionsTest, RoundTripTextIsTheShortestThatReadsBackWhateverTheLocale) {
    const CommaDecimalLocale locale;
    struct Case {
        float value;
        std::string text;
    };
    // Here the digits are as many as the float needs: 123456789 is stored as 123456792 and is
    // written so, and a third takes eight digits. Small values may use an exponent, unlike the
    // fixed-point text.
    for (const Case& c : {
             Case{0.1f, "0.1"},
             Case{0.5f, "0.5"},
             Case{1e-7f, "1e-07"},
             Case{123456789.0f, "123456792"},
             Case{-2.75f, "-2.75"},
             Case{1.0f / 3.0f, "0.33333334"},
             Case{-0.0f, "0"},
         }) {
        EXPECT_EQ(NorvoExtensions::ToInvariantRoundTripString(c.value), c.text) << c.text;
    }
}

TEST(NorvoExtensionsTest, InvariantTextReadsBackAndAnUnreadableOneIsLoggedAsZero) {
    const CommaDecimalLocale locale;
    engine::LogCapture log;
    EXPECT_DOUBLE_EQ(NorvoExtensions::FromInvariantStringToDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(NorvoExtensions::FromInvariantStringToDouble(" -2.25e1 "), -22.5);
    EXPECT_DOUBLE_EQ(NorvoExtensions::FromInvariantStringToDouble("+3"), 3.0);
    EXPECT_EQ(log.Lines().size(), 0u);

    // Each text fails in its own way: a decimal comma, nothing at all, no digits, trailing
    // characters, and a value beyond the range of double.
    for (const char* bad : {"1,5", "", "one", "1.5x", "1e999"}) {
        // Without this, the check could be met by a line from the previous text.
        log.Clear();
        EXPECT_EQ(NorvoExtensions::FromInvariantStringToDouble(bad), 0.0) << bad;
        EXPECT_TRUE(
            log.Contains(engine::LogType::Error,
                         std::string("FromInvariantStringToDouble Error. String: ") + bad + ", Exception "))
            << bad;
    }
}

TEST(NorvoExtensionsTest, TimeSpansAndTimersAreWrittenFromTheirLargestComponent) {
    using std::chrono::seconds;
    EXPECT_EQ(NorvoExtensions::GetFormettedTimeSpan(seconds(3661)), "1 h 1 m 1 s");
    EXPECT_EQ(NorvoExtensions::GetFormettedTimeSpan(seconds(59)), "59 s");
    EXPECT_EQ(NorvoExtensions::GetFormettedTimeSpan(seconds(90061)), "1 d 1 h 1 m 1 s");
    // Components below the largest one are written even when they are zero.
    EXPECT_EQ(NorvoExtensions::GetFormettedTimeSpan(seconds(120)), "2 m 0 s");
    // Timers round up to whole seconds: 0.2 shows as 1 s, and 3600.5 becomes 3601, which is 1 h 0
    // m 1 s.
    EXPECT_EQ(NorvoExtensions::GetTimerText(0.2f), "1 s");
    EXPECT_EQ(NorvoExtensions::GetTimerText(3600.5f), "1 h 0 m 1 s");
}

TEST(NorvoExtensionsTest, TextHelpers) {
    // Characters outside the allowed set are dropped, not replaced by an underscore.
    EXPECT_EQ(NorvoExtensions::ToAlphanumericUnderscore("main menu-end_2!"), "mainmenuend_2");
    EXPECT_TRUE(NorvoExtensions::IsValidBundleIndentifierElement("quendle"));
    EXPECT_FALSE(NorvoExtensions::IsValidBundleIndentifierElement(""));
    EXPECT_FALSE(NorvoExtensions::IsValidBundleIndentifierElement("que ndle"));
    EXPECT_FALSE(NorvoExtensions::IsValidBundleIndentifierElement("quendle\t"));
    EXPECT_EQ(NorvoExtensions::ToPercentage(0.1234f), "12.34 %");
    EXPECT_EQ(NorvoExtensions::ToPercentage(12.345f), "1,234.50 %");
    EXPECT_EQ(NorvoExtensions::ToPercentage(-0.5f), "-50.00 %");
    // 86,400,000 ms is one full day after the epoch, and 3,723,004 ms is 1 h 2 min 3 s and 4 ms.
    const engine::CalendarTime time = NorvoExtensions::ToDateTime(86'400'000 + 3'723'004);
    EXPECT_EQ(time, (engine::CalendarTime{1970, 1, 2, 1, 2, 3, 4, 5}));
}

TEST(NorvoExtensionsTest, SceneObjectHelpersWorkOnDirectChildrenOnly) {
    engine::EngineHarness harness;
    engine::World& world = harness.engine.GetWorld();
    engine::LogCapture& log = harness.log;
    engine::GameObject& group = world.CreateObject("Group");
    engine::GameObject& a = world.CreateObject("A", &group);
    engine::GameObject& b = world.CreateObject("B", &group);
    world.CreateObject("Grandchild", &a);
    a.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    b.GetTransform().SetPosition({3.0f, 6.0f, 2.0f});
    // The centre is the mean of A and B: (1+3)/2, (2+6)/2, (0+2)/2. Grandchild does not count as a
    // third point.
    EXPECT_EQ(NorvoExtensions::GetGroupCenterPosition(group), (engine::Vector3{2.0f, 4.0f, 1.0f}));

    engine::GameObject& empty = world.CreateObject("Empty");
    empty.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
    EXPECT_EQ(NorvoExtensions::GetGroupCenterPosition(empty), (engine::Vector3{5.0f, 5.0f, 0.0f}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GetGroupCenterPosition: Empty has no children"));

    NorvoExtensions::TransferAllChildren(group, empty);
    ASSERT_EQ(empty.GetTransform().ChildCount(), 2);
    // A stays first after the move and keeps its own child, as the next check shows.
    EXPECT_EQ(&empty.GetTransform().GetChild(0).GetGameObject(), &a);
    EXPECT_EQ(a.GetTransform().ChildCount(), 1);

    // The objects are gone when the call returns, with no frame in between, and Grandchild goes
    // with its parent A.
    NorvoExtensions::DestroyAllChildrenImmediate(empty);
    EXPECT_EQ(empty.GetTransform().ChildCount(), 0);
    EXPECT_EQ(world.Find("Grandchild"), nullptr);

    EXPECT_EQ(NorvoExtensions::Clip({-5.0f, 0.5f, 9.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}),
              (engine::Vector3{0.0f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace norvo

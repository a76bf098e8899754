/*
 * Checks the wheel's angle arithmetic on its own, then its layout, a full spin and the refusals to
 * spin in a running world. The fixture builds a wheel under the game manager object, steps the
 * engine frame by frame and reads the results from the components and the captured log. Spins are
 * judged by how far the pointer ends from the middle of the drawn slice, so the tests do not
 * depend on an exact random shift.
 */
#include "framework/economy_ui/ui/UIDailySpinScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "framework/economy_ui/ui/UIDailySpinPiePart.h"
#include "framework/economy_ui/ui/UIDailySpinPrizeEntry.h"
#include "framework/economy_ui/ui/UIScreensFixture.h"
#include "framework/economy_ui/ui/UITemplates.h"

namespace norvo {
namespace {

// The shipped wheel "Daily Spin": Few Coins, Many Coins, Gems, Fire Ball; its first draw is
// scripted to Many Coins.
class UIDailySpinScreenTest : public testing::UIScreensFixture {
protected:
    UIDailySpinScreen& Wheel(const std::string& context, std::vector<engine::Color> colours) {
        UITemplates::Register(engine.GetWorld().Templates());
        engine::GameObject& object = Part(*engine.GetWorld().Find("NorvoGameManager"), "DailySpin");
        engine::GameObject& anchor = Part(object, "Anchor");
        engine::GameObject& slices = Part(anchor, "Slices");
        // The object is inactive while its fields are filled in, because OnEnable lays out the
        // wheel from them; it runs when the object is activated at the end.
        object.SetActive(false);
        UIDailySpinScreen& wheel = object.AddComponent<UIDailySpinScreen>();
        wheel.payoutContext = context;
        wheel.pieColors = std::move(colours);
        wheel.spinWheelAnchor = &anchor.GetTransform();
        wheel.spinWheelContainer = &slices.GetTransform();
        wheel.spinWheelPrizeEntryPrefab = UITemplates::DailySpinPiePart;
        wheel.adSpinButton = &Part(object, "AdSpin");
        object.SetActive(true);
        return wheel;
    }
    // Tests index the result by payout item, so this relies on the children keeping the order in
    // which SetUpWheel made them.
    std::vector<UIDailySpinPiePart*> Slices() {
        std::vector<UIDailySpinPiePart*> parts;
        for (engine::Transform* child :
             engine.GetWorld().Find("NorvoGameManager/DailySpin/Anchor/Slices")->GetTransform().Children()) {
            parts.push_back(child->GetGameObject().GetComponent<UIDailySpinPiePart>());
        }
        return parts;
    }
    void SpinToTheEnd(UIDailySpinScreen& wheel) {
        // A spin needs some 550 frames, so the limit only keeps a spin that fails to end from
        // hanging the test. Whoever needs the end itself checks IsSpinning afterwards.
        for (int frame = 0; frame < 2000 && wheel.IsSpinning(); ++frame) {
            engine.Step();
        }
    }
    // How far the wheel's pointer stands from the middle of slice `index`, in degrees.
    static float OffSlice(float totalRotation, int index, float slice) {
        // Slice i is at the pointer when the total is -i times the slice, so the sum is the error.
        // A total of 250 with slice 1 of 90 gives 340, which the wrap below turns into -20.
        float off = std::fmod(totalRotation + slice * static_cast<float>(index), 360.0f);
        if (off > 180.0f) {
            off -= 360.0f;
        } else if (off < -180.0f) {
            off += 360.0f;
        }
        return off;
    }
};

TEST(UIDailySpinTargetTest, TenTurnsOntoTheDrawnSliceFromWhereTheWheelStands) {
    // -180 + 10 + 3600 from a wheel at rest at 0; the remainder 190 is the same direction as -170,
    // base plus jitter.
    EXPECT_FLOAT_EQ(UIDailySpinScreen::SpinTarget(-180.0f, 10.0f, 0.0f), 3430.0f);
    EXPECT_FLOAT_EQ(std::fmod(3430.0f, 360.0f), 190.0f);
    // Carries on from the 190 the first spin left: 3600 - 190 turns the wheel back to exactly 0.
    EXPECT_FLOAT_EQ(UIDailySpinScreen::SpinTarget(0.0f, 0.0f, 190.0f), 3410.0f);
    EXPECT_FLOAT_EQ(std::fmod(190.0f + 3410.0f, 360.0f), 0.0f);
    // std::fmod keeps the sign, so a total of -30 adds 30 to the turn: -90 + 30 + 3600.
    EXPECT_FLOAT_EQ(UIDailySpinScreen::SpinTarget(-90.0f, 0.0f, -30.0f), 3540.0f);
}

TEST_F(UIDailySpinScreenTest, TheWheelIsLaidOutFromTheSpecificationWithItsColoursInTurn) {
    Start();
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    UIDailySpinScreen& wheel = Wheel("Daily Spin", {red, blue});
    const auto slices = Slices();
    ASSERT_EQ(slices.size(), 4u);
    const std::vector<std::string> names{"Few Coins", "Many Coins", "Gems", "Fire Ball"};
    // The maximum amounts of the four payouts, as the slices print them.
    const std::vector<std::string> largest{"50", "200", "3", "1"};
    for (std::size_t i = 0; i < slices.size(); ++i) {
        EXPECT_EQ(slices[i]->PayoutName(), names[i]);
        EXPECT_FLOAT_EQ(slices[i]->GetTransform().LocalAngle(), 90.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(slices[i]->pieBackground->FillAmount(), 0.25f);
        // Half of the 90 degree slice, on top of the part's own angle checked above.
        EXPECT_FLOAT_EQ(slices[i]->pieBackground->GetTransform().LocalAngle(), 45.0f);
        // Two colours over four slices must alternate; the red channel alone tells them apart, as
        // blue has none.
        EXPECT_EQ(slices[i]->pieBackground->GetColor().r, i % 2 == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(slices[i]->drawResultPrizeEntry->prizeAmount->GetText(), largest[i]);
        // The placeholder is hidden only by Reveal, so this fails if a slice was merely set up.
        EXPECT_FALSE(slices[i]->drawResultPrizeEntry->hiddenIcon->ActiveSelf());
    }
    EXPECT_FALSE(wheel.adSpinButton->ActiveSelf());
}

TEST_F(UIDailySpinScreenTest, ASpinStopsExactlyOnTheDrawnSliceAndTheNextStartsFromThere) {
    Start();
    UIDailySpinScreen& wheel = Wheel("Daily Spin", {engine::Color::White()});
    // Makes the run repeatable; the bounds below still cover the full range of the shift and not
    // one value tied to this seed.
    engine::Random::InitState(7);
    wheel.StartSpin();
    ASSERT_TRUE(wheel.IsSpinning());
    const float target = wheel.TargetRotation();
    EXPECT_TRUE(log.Contains("Many Coins"));
    // Many Coins is slice 1, so the base is -90 and the shift at most 43.2 either way: the target
    // lies between 3466.8 and 3553.2, with 0.01 allowed for rounding.
    EXPECT_GT(target, 3600.0f - 90.0f - 0.48f * 90.0f - 0.01f);
    EXPECT_LT(target, 3600.0f - 90.0f + 0.48f * 90.0f + 0.01f);
    // The total already holds the resting angle although no frame has run; it began at 0, so it is
    // just the target's remainder.
    EXPECT_FLOAT_EQ(wheel.TotalRotation(), std::fmod(target, 360.0f));
    EXPECT_LE(std::fabs(OffSlice(wheel.TotalRotation(), 1, 90.0f)), 0.48f * 90.0f + 0.01f);

    // A start while spinning changes nothing; each frame moves 2 % of what is left.
    wheel.StartSpin();
    // A second draw would bring a new shift, so an unchanged target shows that the call returned
    // early.
    EXPECT_EQ(wheel.TargetRotation(), target);
    engine.Step();
    EXPECT_FLOAT_EQ(wheel.RotationSoFar(), target * 0.02f);
    // Computed before the step, from the angle still left after the first frame.
    const float second = wheel.RotationSoFar() + (target - wheel.RotationSoFar()) * 0.02f;
    engine.Step();
    EXPECT_FLOAT_EQ(wheel.RotationSoFar(), second);
    SpinToTheEnd(wheel);
    EXPECT_FALSE(wheel.IsSpinning());
    // Compared exactly, since the last step adds all that is left.
    EXPECT_EQ(wheel.RotationSoFar(), target);
    // The anchor adds up every step from 0 and is compared with the full target, not with its
    // remainder below 360.
    EXPECT_FLOAT_EQ(wheel.spinWheelAnchor->LocalAngle(), target);

    // Saved first, because StartSpin overwrites the total with the new resting angle.
    const float before = wheel.TotalRotation();
    // Marks where the second spin's lines begin, so the search below cannot find the first spin's
    // Many Coins.
    const std::size_t linesBefore = log.Lines().size();
    wheel.StartSpin();
    EXPECT_FLOAT_EQ(std::fmod(before + wheel.TargetRotation(), 360.0f), wheel.TotalRotation());
    // The pointer lands within the slice of the second draw, whichever it was: its name is the
    // first line the spin logs.
    const std::vector<std::string> names{"Few Coins", "Many Coins", "Gems", "Fire Ball"};
    const auto lines = log.Lines();
    ASSERT_GT(lines.size(), linesBefore);
    const auto drawn =
        std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end(),
                     [&](const engine::LogCapture::Line& line) {
                         // Whole messages are compared, so the lines of angles that Update logs do
                         // not match.
                         return std::find(names.begin(), names.end(), line.message) != names.end();
                     });
    ASSERT_NE(drawn, lines.end());
    const auto index = std::find(names.begin(), names.end(), drawn->message) - names.begin();
    SpinToTheEnd(wheel);
    EXPECT_LE(std::fabs(OffSlice(wheel.TotalRotation(), static_cast<int>(index), 90.0f)),
              0.48f * 90.0f + 0.01f);
}

TEST_F(UIDailySpinScreenTest, AWheelWithoutSlicesOrADrawWithoutAResultDoesNotSpin) {
    // These settings know only the context Chest, which leads to both refusals: Nothing has no
    // specification, and Chest has slices but the draw for Daily Spin finds no payout.
    WriteAsset(
        "GameEconomicsSettings",
        R"({"_moduleInitializationStep": "GameEconomicsModule", "payoutContentItems": [)"
        R"({"itemName": "Few Coins", "itemID": 50, "rewardID": 40, "weight": 1, "minAmount": 1, "maxAmount": 5}],)"
        R"( "allPayoutSpecs": [{"payoutContext": "Chest", "minItemsPerDraw": 1, "maxItemsPerDraw": 1,)"
        R"( "includedPayoutItems": ["Few Coins"], "drawMode": 0}]})");
    Start();
    UIDailySpinScreen& empty = Wheel("Nothing", {});
    // An unknown context must leave the container empty without stopping the screen from being
    // enabled.
    EXPECT_TRUE(Slices().empty());
    empty.StartSpin();
    EXPECT_FALSE(empty.IsSpinning());
    EXPECT_EQ(log.Count("Daily Spin: the wheel 'Nothing' has no slices; no spin"), 1);

    // StartSpin looks the specification up again on each call, so changing the context is enough
    // to pass the slice check and reach the empty draw.
    empty.payoutContext = "Chest";
    empty.StartSpin();
    EXPECT_FALSE(empty.IsSpinning());
    EXPECT_EQ(log.Count("Daily Spin: the draw gave no result; no spin"), 1);
    // Both refusals return before any angle is written, so the wheel still stands where it began.
    EXPECT_EQ(empty.TotalRotation(), 0.0f);
}

}  // namespace
}  // namespace norvo

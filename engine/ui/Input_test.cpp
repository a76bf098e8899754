/*
 * Drives Input through queued events and frame steps, then checks what the polled state reports in
 * that frame. Events wait in a queue until BeginFrame, which delivers them in order but holds back
 * a second change of the same button or key for a later frame. Input and Display keep their state
 * in statics, so tests must reset them to stay independent. Key-name lookup and the display's size
 * limits and URL record are covered here too.
 */
#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Display.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ATapQueuedAtOnceIsSeenAsPressThenReleaseInSeparateFrames) {
    Input::QueuePointer(PointerAction::Down, {100, 200});
    Input::QueuePointer(PointerAction::Up, {100, 200});
    // A second press queued behind the release checks that a backlog spreads over three frames,
    // one change of the button in each.
    Input::QueuePointer(PointerAction::Down, {5, 6});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The lifted finger still counts as a touch for the frame in which it ends, so its Ended phase
    // can be read.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(5, 6, 0));
    // The delta runs from the last known pointer position: 5 - 100 = -95 and 6 - 200 = -194.
    EXPECT_EQ(Input::MouseDelta(), (Vector2{-95, -194}));
    EXPECT_FALSE(Input::HasQueuedEvents());

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueuePointer(PointerAction::Move, {7, 6});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
}

TEST_F(InputTest, KeysAndTypedTextLastOneFrame) {
    Input::QueueKey(KeyCode::B, true);
    Input::QueueKey(KeyCode::A, true);
    Input::QueueKey(KeyCode::B, false);
    Input::QueueText("hi");
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // B counts as held here although its release is already queued, since that release belongs to
    // the next frame.
    EXPECT_TRUE(Input::GetKey(KeyCode::B));
    EXPECT_EQ(Input::InputString(), "");  // queued behind B's release, which waits a frame
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::InputString(), "hi");
    Input::BeginFrame();
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
}

TEST(KeyCodeTest, NamesMapToKeys) {
    EXPECT_EQ(KeyCodeFromName("B"), KeyCode::B);
    EXPECT_EQ(KeyCodeFromName("Alpha7"), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeFromName("F12"), KeyCode::F12);
    // Names are case-sensitive, and a prefix without its digit matches nothing.
    EXPECT_EQ(KeyCodeFromName("b"), KeyCode::None);
    EXPECT_EQ(KeyCodeFromName("Alpha"), KeyCode::None);
}

TEST(DisplayTest, ResolutionStaysPositiveAndUrlsAreRecorded) {
    Display::Reset();
    // Zero and negative sizes both come back as 1.
    Display::SetResolution(0, -5, false);
    EXPECT_EQ(Display::Width(), 1);
    EXPECT_EQ(Display::Height(), 1);
    std::vector<std::string> handed;
    Display::SetUrlOpener([&handed](const std::string& url) { handed.push_back(url); });
    Display::OpenURL("market://details?id=x");
    ASSERT_EQ(Display::OpenedUrls().size(), 1u);
    EXPECT_EQ(Display::OpenedUrls()[0], "market://details?id=x");
    EXPECT_EQ(handed, Display::OpenedUrls());
    Display::Reset();
    EXPECT_EQ(Display::Width(), 1080);
    EXPECT_TRUE(Display::OpenedUrls().empty());
}

}  // namespace
}  // namespace engine

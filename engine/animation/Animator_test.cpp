/*
 * Drives the animator by hand through Advance instead of waiting for Update. The fixture builds
 * four clips and a parent with one child, and its handlers record event names and state times into
 * _calls, which the tests compare.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"

namespace engine {
namespace {

// Has no behaviour; it serves as an owner whose destruction ends a handler.
class Receiver final : public Component {};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        auto laser = std::make_shared<AnimationClip>("Laser", 0.2f);
        // Added out of time order; AddEvent sorts them to Begin, OnAnimationVisualAppear, End.
        laser->AddEvent(0.1f, "OnAnimationVisualAppear").AddEvent(0.0f, "Begin").AddEvent(0.2f, "End");
        auto pulse = std::make_shared<AnimationClip>("Pulse", 0.5f, true);
        pulse->AddEvent(0.25f, "Beat");
        auto grow = std::make_shared<AnimationClip>("Grow", 0.6f);
        grow->AddCurve("Sprite", AnimatedProperty::LocalScaleX,
                       AnimationCurve::Linear(0.0f, 0.0f, 0.6f, 1.2f))
            .AddCurve("Sprite", AnimatedProperty::LocalScaleY,
                      AnimationCurve::Linear(0.0f, 0.0f, 0.6f, 1.2f));
        auto rest = std::make_shared<AnimationClip>("Default", 1.0f);
        // A constant 2 on x alone, which leaves y to the Grow clip during a cross-fade.
        rest->AddCurve("Sprite", AnimatedProperty::LocalScaleX,
                       AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 2.0f));
        _controller = std::make_shared<AnimatorController>();
        _controller->AddState("Default", rest)
            .AddState("LaserAnimation", laser)
            .AddState("Pulse", pulse)
            .AddState("Grow", grow);

        _object = &_world.CreateObject("Effect");
        _sprite = &_world.CreateObject("Sprite", _object);
        _animator = &_object->AddComponent<Animator>();
        _animator->SetController(_controller);
        for (const char* name : {"OnAnimationVisualAppear", "Begin", "End", "Beat"}) {
            _animator->SetEventHandler(name, [this, name] {
                // The clock has already moved by now, so StateTime is the time at the end of the
                // frame, not the event's own time: 0.125 for an event at 0.1.
                _calls.push_back({name, _animator->StateTime()});
            });
        }
    }

    struct Call {
        std::string name;
        float time;
    };

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : _calls) {
            names.push_back(call.name);
        }
        return names;
    }

    World _world;
    std::shared_ptr<AnimatorController> _controller;
    GameObject* _object = nullptr;
    GameObject* _sprite = nullptr;
    Animator* _animator = nullptr;
    std::vector<Call> _calls;
};

TEST_F(AnimatorTest, EventsFireOnceWhenTheirTimeIsReached) {
    EXPECT_EQ(_animator->CurrentState(), "Default");
    _animator->Play("LaserAnimation");
    _animator->Advance(0.0f);
    EXPECT_EQ(Names(), std::vector<std::string>{"Begin"});
    // Steps of 0.0625 are exact in binary. The first stops short of the event at 0.1, the second
    // reaches 0.125 and raises it.
    _animator->Advance(0.0625f);
    EXPECT_EQ(_calls.size(), 1u);
    _animator->Advance(0.0625f);
    ASSERT_EQ(_calls.size(), 2u);
    EXPECT_EQ(_calls[1].name, "OnAnimationVisualAppear");
    EXPECT_FLOAT_EQ(_calls[1].time, 0.125f);
    // Ten more steps go up to 0.75, but End is raised just once, at 0.25: afterwards the range
    // starts beyond the clip's length of 0.2.
    for (int i = 0; i < 10; ++i) {
        _animator->Advance(0.0625f);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"Begin", "OnAnimationVisualAppear", "End"}));

    // Playing again starts from the beginning, events included.
    _animator->Play("LaserAnimation");
    _animator->Advance(1.0f);
    EXPECT_EQ(_calls.size(), 6u);
}

TEST_F(AnimatorTest, LoopingClipRaisesItsEventsOncePerLoopEvenInOneLongFrame) {
    _animator->Play("Pulse");
    _animator->Advance(0.25f);
    EXPECT_EQ(_calls.size(), 1u);
    // The range runs from 0.25, already raised, to 0.5, where the next loop has only begun.
    _animator->Advance(0.25f);
    EXPECT_EQ(_calls.size(), 1u);
    _animator->Advance(1.5f);  // three more loops
    EXPECT_EQ(_calls.size(), 4u);
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateEndsTheRestOfThePass) {
    _animator->SetEventHandler("Begin", [this] {
        _calls.push_back({"Begin", 0.0f});
        _animator->Play("Pulse");
    });
    _animator->Play("LaserAnimation");
    // Long enough for all three laser events, yet the Play in the first handler changes the
    // generation, so the other two are skipped. Pulse starts at 0 and waits for the next Advance.
    _animator->Advance(0.3f);
    EXPECT_EQ(Names(), std::vector<std::string>{"Begin"});
    EXPECT_EQ(_animator->CurrentState(), "Pulse");
}

TEST_F(AnimatorTest, ScaleCurveAnimatesAChildAndCrossFadeBlends) {
    _animator->Play("Grow");
    _animator->Advance(0.3f);
    EXPECT_FLOAT_EQ(_sprite->GetTransform().LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(_sprite->GetTransform().LocalScale().y, 0.6f);

    _animator->CrossFade("Default", 0.3f);
    EXPECT_TRUE(_animator->IsInTransition());
    _animator->Advance(0.15f);
    // Half way: x between Grow at 0.45 s (0.9) and Default (2); y only Grow animates.
    EXPECT_FLOAT_EQ(_sprite->GetTransform().LocalScale().x, 1.45f);
    EXPECT_FLOAT_EQ(_sprite->GetTransform().LocalScale().y, 0.9f);
    // Twice 0.15 reaches the fade's 0.3 s, so this step writes the final pose at full weight and
    // then ends the transition.
    _animator->Advance(0.15f);
    EXPECT_FALSE(_animator->IsInTransition());
    EXPECT_FLOAT_EQ(_sprite->GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(_animator->CurrentState(), "Default");
}

TEST_F(AnimatorTest, MissingOrDestroyedReceiversAreReportedOnceAndNeverCalled) {
    LogCapture capture;
    Receiver& receiver = _object->AddComponent<Receiver>();
    int calls = 0;
    _animator->SetEventHandler(
        "Begin", [&calls] { ++calls; }, &receiver);
    _world.DestroyImmediate(receiver);
    // An empty handler still counts as a receiver, so End is neither recorded nor reported.
    _animator->SetEventHandler("End", nullptr);
    _animator->Play("LaserAnimation");
    _animator->Advance(0.3f);
    // The second run finds Begin already erased and already counted, so the log stays at one
    // message.
    _animator->Play("LaserAnimation");
    _animator->Advance(0.3f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(capture.Count("animation event \"Begin\" has no receiver"), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"OnAnimationVisualAppear", "OnAnimationVisualAppear"}));
}

TEST_F(AnimatorTest, DisablingStopsAndEnablingEntersTheDefaultState) {
    LogCapture capture;
    _animator->Play("Pulse");
    _object->SetActive(false);
    EXPECT_EQ(_animator->CurrentState(), "");
    // With no current state Advance returns at once.
    _animator->Advance(1.0f);
    EXPECT_TRUE(_calls.empty());
    _object->SetActive(true);
    EXPECT_EQ(_animator->CurrentState(), "Default");

    _animator->Play("Missing");
    EXPECT_TRUE(capture.Contains(LogType::Error, "no state \"Missing\""));
    EXPECT_EQ(_animator->CurrentState(), "Default");
}

}  // namespace
}  // namespace engine

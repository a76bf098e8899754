#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/DeviceClock.h"

namespace device {
namespace {

engine::EngineOptions TenMillisecondFrames() {
    engine::EngineOptions options;
    options.frameTime = std::chrono::milliseconds(10);
    return options;
}

TEST(AnswerSchedulerTest, AMainThreadAnswerComesOnceItsDelayHasPassedInFramesAndNeverInsideTheCall) {
    engine::Engine engine(TenMillisecondFrames());
    AnswerScheduler answers;
    int answered = 0;
    answers.OnMainThread(0.05, [&] { ++answered; });
    answers.OnMainThread(0.0, [&] { answered += 10; });
    EXPECT_EQ(answered, 0);
    engine.Step();
    EXPECT_EQ(answered, 10);
    engine.StepFrames(3);
    EXPECT_EQ(answered, 10);
    engine.StepFrames(2);
    EXPECT_EQ(answered, 11);
    EXPECT_EQ(answers.PendingOnMainThread(), 0);
}

TEST(AnswerSchedulerTest, AnswersStillPendingWhenTheSchedulerGoesAreDropped) {
    engine::Engine engine(TenMillisecondFrames());
    int answered = 0;
    {
        AnswerScheduler answers;
        answers.OnMainThread(0.0, [&] { ++answered; });
        answers.OnWorkerThread(3600.0, [&] { ++answered; });
    }
    engine.StepFrames(3);
    EXPECT_EQ(answered, 0);
}

TEST(AnswerSchedulerTest, AWorkerAnswerMayReleaseTheLastOwnerOfItsScheduler) {
    auto answers = std::make_shared<AnswerScheduler>();
    std::promise<void> released;
    answers->OnWorkerThread(0.0, [owner = answers, &released]() mutable {
        owner.reset();
        released.set_value();
    });
    answers.reset();
    EXPECT_EQ(released.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

TEST(AnswerSchedulerTest, AThrowingAnswerIsLoggedAndTheOthersStillCome) {
    engine::LogCapture log;
    engine::Engine engine(TenMillisecondFrames());
    int answered = 0;
    std::latch workerAnswered(1);
    {
        AnswerScheduler answers;
        answers.OnMainThread(0.0, [] { throw std::runtime_error("main-thread boom"); });
        answers.OnMainThread(0.0, [&] { ++answered; });
        answers.OnWorkerThread(0.0, [&] {
            workerAnswered.count_down();
            throw std::runtime_error("worker boom");
        });
        engine.Step();
        workerAnswered.wait();
    }  // joins the worker, so its throw is over
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Exception, "A device stand-in's answer failed: main-thread boom"));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "A device stand-in's answer failed: worker boom"));
}

TEST(AnswerSchedulerTest, WorkersThatHaveAnsweredAreJoined) {
    AnswerScheduler answers;
    for (int i = 0; i < 50; ++i) {
        std::latch answered(1);
        answers.OnWorkerThread(0.0, [&answered] { answered.count_down(); });
        answered.wait();
    }
    // Each thread ends a moment after its answer returns; none of the 50 is held past that.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (answers.WorkerThreads() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(answers.WorkerThreads(), 0);
}

TEST(AnswerSchedulerTest, AnswersFollowTheEngineThatIsCurrentWhenAsked) {
    engine::Engine first(TenMillisecondFrames());
    AnswerScheduler answers;
    int answered = 0;
    answers.OnMainThread(0.0, [&] { ++answered; });
    first.Step();
    ASSERT_EQ(answered, 1);
    {
        engine::Engine second(TenMillisecondFrames());
        answers.OnMainThread(0.02, [&] { ++answered; });
        second.Step();
        // The first engine no longer counts the answers' time down.
        first.StepFrames(5);
        EXPECT_EQ(answered, 1);
        second.Step();
        EXPECT_EQ(answered, 2);
    }
    // A later engine, perhaps at the address of a gone one, is hooked afresh.
    engine::Engine third(TenMillisecondFrames());
    answers.OnMainThread(0.0, [&] { ++answered; });
    third.Step();
    EXPECT_EQ(answered, 3);
}

TEST(CallRecordTest, EachCallIsAJsonLineInTheDataFolder) {
    const engine::TempFolder folder("record");
    engine::Files::SetDataFolder(folder.Path());
    {
        CallRecord record("sample_service");
        record.Add("Init", {{"fails", false}});
        record.Add("Ping");
        EXPECT_EQ(record.CallNames(), (std::vector<std::string>{"Init", "Ping"}));
        const auto text = engine::Files::ReadAllText(folder / "device" / "sample_service.jsonl");
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, "{\"seq\":1,\"call\":\"Init\",\"fails\":false}\n{\"seq\":2,\"call\":\"Ping\"}\n");
    }
    engine::Files::SetDataFolder({});
}

TEST(CallRecordTest, AStampedRecordNamesItsServiceAndTheTimeAndItsFileIsTheOwnersAlone) {
    const engine::TempFolder folder("stamped");
    engine::Files::SetDataFolder(folder.Path());
    const engine::ManualDeviceClock clock(engine::UnixMilliseconds{1767000000123});
    const engine::ScopedDeviceClock useClock(clock);
    const std::filesystem::path path = folder / "device" / "stamped_service.jsonl";
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::Files::WriteAllText(path, ""));
    std::filesystem::permissions(path, std::filesystem::perms::all);
    {
        CallRecord record("stamped_service", CallRecord::Stamps::ServiceAndTime);
        record.Add("Start", {{"appTokenGiven", true}});
        const auto text = engine::Files::ReadAllText(path);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text,
                  "{\"seq\":1,\"service\":\"stamped_service\",\"time\":1767000000123,\"call\":\"Start\","
                  "\"appTokenGiven\":true}\n");
    }
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    engine::Files::SetDataFolder({});
}

}  // namespace
}  // namespace device

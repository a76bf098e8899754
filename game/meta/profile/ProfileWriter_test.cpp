/*
 * Checks the writer by blocking its thread inside the first disk write, so that which save waits
 * and which is replaced does not depend on timing. The tests with a held disk hand over save 1,
 * wait until its write has begun, hand over more, then release it and compare what reached the
 * disk.
 */
#include "game/meta/profile/ProfileWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

namespace quendle {
namespace {

// A disk whose first write waits until the test lets it go, so that saves pile up behind it.
class HeldDisk {
public:
    void Write(const ProfileWriter::Save& save) {
        // The exchange lets only the first write in here; a promise can be set, and its future
        // taken, just once, so a second pass would throw.
        if (_first.exchange(false)) {
            _started.set_value();
            _release.get_future().wait();
        }
        std::lock_guard lock(_mutex);
        _written.push_back(save);
    }
    void WaitUntilBusy() { _startedFuture.wait(); }
    void Release() { _release.set_value(); }
    std::vector<ProfileWriter::Save> Written() {
        std::lock_guard lock(_mutex);
        return _written;
    }

private:
    std::atomic<bool> _first = true;
    std::promise<void> _started;
    // Declared after _started, since members are initialised in declaration order and this one
    // takes its future.
    std::future<void> _startedFuture = _started.get_future();
    std::promise<void> _release;
    std::mutex _mutex;
    std::vector<ProfileWriter::Save> _written;
};

ProfileWriter::Save SaveOf(std::int64_t sequence, bool forced) {
    return {sequence, "text " + std::to_string(sequence), "save=" + std::to_string(sequence), forced, {},
            nullptr};
}

TEST(ProfileWriterTest, SavesHandedOverWhileItWritesBecomeTheLatestOneKeepingAnyForce) {
    HeldDisk disk;
    ProfileWriter writer([&disk](const ProfileWriter::Save& save) { disk.Write(save); });
    writer.Hand(SaveOf(1, false));
    disk.WaitUntilBusy();
    writer.Hand(SaveOf(2, true));
    writer.Hand(SaveOf(3, false));
    // Written moves on only after the disk call returns, and the call for save 1 is still held.
    EXPECT_EQ(writer.Written(), 0);
    disk.Release();
    writer.Flush();
    const auto written = disk.Written();
    ASSERT_EQ(written.size(), 2U);
    EXPECT_EQ(written[0].sequence, 1);
    EXPECT_FALSE(written[0].forced);
    // 2 was passed over for 3, which carries 2's request to write the preferences too.
    EXPECT_EQ(written[1].sequence, 3);
    EXPECT_EQ(written[1].text, "text 3");
    EXPECT_TRUE(written[1].forced);
    EXPECT_EQ(writer.Written(), 3);
}

TEST(ProfileWriterTest, ItsEndWritesWhatStillWaits) {
    HeldDisk disk;
    {
        ProfileWriter writer([&disk](const ProfileWriter::Save& save) { disk.Write(save); });
        writer.Hand(SaveOf(1, false));
        // Without this wait save 2 could replace save 1 before the thread took it, and only one
        // write would follow.
        disk.WaitUntilBusy();
        writer.Hand(SaveOf(2, false));
        // Has to come before the scope ends: the writer's destructor joins the thread, which would
        // otherwise stay in the held write.
        disk.Release();
    }
    const auto written = disk.Written();
    ASSERT_EQ(written.size(), 2U);
    EXPECT_EQ(written.back().sequence, 2);
}

TEST(ProfileWriterTest, FlushWithNothingHandedOverReturnsAtOnce) {
    ProfileWriter writer([](const ProfileWriter::Save&) { FAIL() << "nothing to write"; });
    writer.Flush();
    EXPECT_EQ(writer.Written(), 0);
}

}  // namespace
}  // namespace quendle

/*
 * Checks the semaphore's grant order, its handling of cancelled waits and its upper limit, using
 * completion handlers that note which waits succeeded.
 */
#include "web3/AsyncSemaphore.h"

#include <gtest/gtest.h>

#include <vector>

namespace omnara {
namespace {

TEST(AsyncSemaphoreTest, WaitersGetPermitsInTheirOrderAndACancelledOneTakesNone) {
    AsyncSemaphore semaphore(2, 2);
    CancellationTokenSource refresh;
    CancellationTokenSource other;
    std::vector<int> granted;
    std::vector<PendingResult<bool>> waits;
    for (int i = 0; i < 5; ++i) {
        // Wait 3 gets a source of its own, so it can be cancelled while waits 2 and 4 stay queued
        // around it.
        waits.push_back(semaphore.WaitAsync(i == 3 ? other.Token() : refresh.Token()));
        waits.back().OnCompleted([&granted, i](const PendingResult<bool>& wait) {
            if (wait.Succeeded()) {
                granted.push_back(i);
            }
        });
    }
    EXPECT_EQ(granted, (std::vector<int>{0, 1}));
    other.Cancel();
    ASSERT_TRUE(waits[3].IsDone());
    EXPECT_EQ(waits[3].Error(), "The operation was canceled.");
    semaphore.Release();
    semaphore.Release();
    // The two releases go to 2 and 4; had the cancelled wait kept its place, 4 would still be
    // waiting.
    EXPECT_EQ(granted, (std::vector<int>{0, 1, 2, 4}));

    // Released past its maximum it stays at two free permits.
    for (int i = 0; i < 4; ++i) {
        semaphore.Release();
    }
    // No permit is free after the grants, so four releases count 1, 2, 2, 2, and of three new
    // waits the last stays pending.
    int free = 0;
    for (int i = 0; i < 3; ++i) {
        free += semaphore.WaitAsync(refresh.Token()).IsDone() ? 1 : 0;
    }
    EXPECT_EQ(free, 2);
    refresh.Cancel();
    EXPECT_FALSE(semaphore.WaitAsync(refresh.Token()).Succeeded()) << "a cancelled token waits for nothing";
}

}  // namespace
}  // namespace omnara

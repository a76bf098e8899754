/*
 * Marks the test's own thread, then asks from it and from a second thread, joined before its
 * answer is read.
 */
#include "engine/main_thread/MainThread.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(MainThread, OnlyTheMarkedThreadIsTheMainOne) {
    MainThread::Mark();
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = MainThread::IsCurrent(); }).join();
    EXPECT_TRUE(MainThread::IsCurrent());
    EXPECT_FALSE(otherIsMain);
}

}  // namespace
}  // namespace engine

/*
 * Checks that a ring queue keeps first-in, first-out order when its positions wrap and when it has
 * to grow.
 */
#include "core/ring_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RingQueueTest, KeepsOrderAcrossTheWrapAndWhenItGrows) {
    RingQueue<int> q(4);
    int next = 0, expect = 0;
    // Walk far past the ring's length, then hold more than it has room for.
    for (int round = 0; round < 10; ++round) {
        for (int k = 0; k < 3; ++k) q.push_back(next++);
        while (q.size() > 1) {
            EXPECT_EQ(q.front(), expect++);
            q.pop_front();
        }
    }
    // The rounds pushed 30 values and popped 29, so one is left; nine more make ten, well beyond
    // the initial 4.
    for (int k = 0; k < 9; ++k) q.push_back(next++);
    ASSERT_EQ(q.size(), 10u);
    EXPECT_EQ(q.back(), next - 1);
    std::vector<int> seen(q.begin(), q.end());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], expect + int(i));
        EXPECT_EQ(q[i], seen[i]);
    }
    q.pop_back();
    EXPECT_EQ(q.back(), next - 2);
    q.clear();
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.begin(), q.end());
}

}  // namespace

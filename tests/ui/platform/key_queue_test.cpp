// The key queue: order, and the oldest bytes dropped when it overflows.
#include "ui/platform/key_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(KeyQueue, FloodOfElevenHundredKeepsTheNewest1024InOrder) {
  KeyQueue queue;
  for (int i = 0; i < 1100; ++i) queue.Push(static_cast<std::uint8_t>(i % 251));
  ASSERT_EQ(queue.Count(), 1024);
  for (int i = 76; i < 1100; ++i) {
    ASSERT_EQ(queue.Pop(), static_cast<std::uint8_t>(i % 251)) << "byte " << i;
  }
  EXPECT_TRUE(queue.Empty());
}

TEST(KeyQueue, AFullQueueCanLoseTheFirstByteOfAnExtendedKey) {
  KeyQueue queue;
  for (int i = 0; i < 1023; ++i) queue.Push('a');
  queue.Push(0);
  queue.Push(75);  // drops the oldest 'a'
  queue.Push(0);
  queue.Push(77);  // drops another 'a'
  std::vector<int> tail;
  while (!queue.Empty()) tail.push_back(queue.Pop());
  ASSERT_EQ(tail.size(), 1024u);
  EXPECT_EQ(std::vector<int>(tail.end() - 4, tail.end()), (std::vector<int>{0, 75, 0, 77}));
  // Wrapping round the ring keeps the order.
  for (int i = 0; i < 3000; ++i) {
    queue.Push(static_cast<std::uint8_t>(i));
    if (i % 3 == 0) queue.Pop();
  }
  EXPECT_EQ(queue.Count(), 1024);
  EXPECT_EQ(queue.Pop(), static_cast<std::uint8_t>(3000 - 1024));
}

}  // namespace
}  // namespace platform

// Ring-buffer form of the key queue; behaves as the shifting queue of the
// original (head out, tail in, oldest dropped when full).
#include "ui/platform/key_queue.h"

namespace platform {

void KeyQueue::Push(std::uint8_t key) {
  if (count_ == kCapacity) {
    head_ = (head_ + 1) % kCapacity;
    --count_;
  }
  bytes_[(head_ + count_) % kCapacity] = key;
  ++count_;
}

void KeyQueue::PushFront(std::uint8_t key) {
  if (count_ == kCapacity) --count_;
  head_ = (head_ + kCapacity - 1) % kCapacity;
  bytes_[head_] = key;
  ++count_;
}

std::uint8_t KeyQueue::Pop() {
  if (count_ == 0) return 0;
  const std::uint8_t key = bytes_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

}  // namespace platform

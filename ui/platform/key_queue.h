// The key stream's queue: at most 1024 one-byte key codes, oldest first; a
// full queue drops its oldest byte to make room for the newest.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class KeyQueue {
 public:
  static constexpr int kCapacity = 1024;

  void Push(std::uint8_t key);
  // Puts `key` in front of the others (read next); a full queue drops its
  // newest byte to make room.
  void PushFront(std::uint8_t key);
  // Head byte removed; 0 when empty (callers check Count first).
  std::uint8_t Pop();
  // Head byte left in place; 0 when empty.
  std::uint8_t Peek() const { return count_ == 0 ? 0 : bytes_[head_]; }
  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  void Clear() { head_ = count_ = 0; }

 private:
  std::array<std::uint8_t, kCapacity> bytes_{};
  int head_ = 0;
  int count_ = 0;
};

}  // namespace platform

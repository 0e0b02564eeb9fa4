// Large pixel arrays backed by anonymous memory that asks for huge pages:
// first touches of a frame-sized buffer then cost a few page faults instead
// of thousands, which keeps start-up and window resizing fast.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

// Zero-filled, lazily backed memory of `bytes` bytes; nullptr on failure.
void* AllocatePages(std::size_t bytes);
void FreePages(void* pages, std::size_t bytes);

template <class T>
class PageBuffer {
 public:
  PageBuffer() = default;
  explicit PageBuffer(std::size_t count) { Allocate(count); }
  PageBuffer(std::size_t count, T value) {
    Allocate(count);
    std::fill_n(data_, count_, value);
  }
  ~PageBuffer() { Release(); }
  PageBuffer(const PageBuffer&) = delete;
  PageBuffer& operator=(const PageBuffer&) = delete;
  PageBuffer(PageBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), count_(std::exchange(other.count_, 0)) {}
  PageBuffer& operator=(PageBuffer&& other) noexcept {
    if (this != &other) {
      Release();
      data_ = std::exchange(other.data_, nullptr);
      count_ = std::exchange(other.count_, 0);
    }
    return *this;
  }

  // `count` elements of `value`; reallocates only when the size changes.
  void Assign(std::size_t count, T value) {
    if (count != count_) {
      Release();
      Allocate(count);
    }
    std::fill_n(data_, count_, value);
  }

  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return count_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + count_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + count_; }

 private:
  void Allocate(std::size_t count) {
    data_ = static_cast<T*>(AllocatePages(count * sizeof(T)));
    count_ = data_ != nullptr ? count : 0;
  }
  void Release() {
    if (data_ != nullptr) FreePages(data_, count_ * sizeof(T));
    data_ = nullptr;
    count_ = 0;
  }

  T* data_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace platform

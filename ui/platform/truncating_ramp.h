// trunc(i·d / n) for i = i0, i0 + 1, … without a division per step: a running
// quotient and remainder of i·|d| / n, the sign applied afterwards, so each
// value equals the truncating division exactly. n must be positive and i0
// not negative.
#pragma once

#include <cstdint>

namespace platform {

class TruncatingRamp {
 public:
  using Int = std::int64_t;

  TruncatingRamp(Int i0, Int d, Int n) : count_(n), negative_(d < 0) {
    const Int magnitude = negative_ ? -d : d;
    if (magnitude <= n) {
      // The minor coordinate of a line always: a step of 0 or 1, no division.
      stepQuotient_ = magnitude == n ? 1 : 0;
      stepRemainder_ = magnitude == n ? 0 : magnitude;
    } else {
      stepQuotient_ = magnitude / n;
      stepRemainder_ = magnitude % n;
    }
    if (i0 == 0 || magnitude == 0) return;
    if (i0 == 1) {
      // The first pixel of most spans: one step, no second division.
      quotient_ = stepQuotient_;
      remainder_ = stepRemainder_;
      return;
    }
    if (Int start = 0; !__builtin_mul_overflow(i0, magnitude, &start)) {
      quotient_ = start / n;
      remainder_ = start % n;
    } else {
      const __int128 wide = static_cast<__int128>(i0) * magnitude;
      quotient_ = static_cast<Int>(wide / n);
      remainder_ = static_cast<Int>(wide % n);
    }
  }

  Int Value() const { return negative_ ? -quotient_ : quotient_; }

  // Without a branch: the carry is as unpredictable as the values.
  void Next() {
    remainder_ += stepRemainder_;
    const Int carry = remainder_ >= count_ ? 1 : 0;
    quotient_ += stepQuotient_ + carry;
    remainder_ -= count_ & -carry;
  }

 private:
  Int quotient_ = 0;
  Int remainder_ = 0;
  Int stepQuotient_ = 0;
  Int stepRemainder_ = 0;
  Int count_ = 1;
  bool negative_ = false;
};

}  // namespace platform

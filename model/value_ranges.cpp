// Ranges of the project's numbers; see value_ranges.h.
#include "model/value_ranges.h"

#include "base/message_text.h"

namespace model {

// Bounds are inclusive, and NaN fails both comparisons, so it is never in range.
bool InRange(double value, ValueRange range) { return value >= range.low && value <= range.high; }

std::string OutOfRangeMessage(ValueRange range) {
  using base::MessageText;
  // Only the phrase has a form for each language; the bounds and the separator read the same in
  // all three.
  return (MessageText::Say(" Значение вне ", " Value outside ", " Warto~s~c poza ") +
          MessageText::Number(range.low) + MessageText::Verbatim(" .. ") +
          MessageText::Number(range.high))
      .Trilingual();
}

}  // namespace model

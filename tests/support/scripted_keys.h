// Key scripts for tests of code that reads keys: queue a script, tell whether
// it was read to its end, and stop a test whose code reads past its end.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/platform/input_state.h"
#include "ui/platform/key_script.h"

namespace kelmira::test_support {

// Queues a key script (the --keys format); a script that does not parse
// fails the test.
inline void QueueKeyScript(std::string_view script) {
  const platform::KeyScriptParse parse = platform::ParseKeyScript(script);
  ASSERT_TRUE(parse.ok) << platform::DescribeScriptError(parse);
  platform::LoadKeyScript(parse.items);
}

// True when every queued key has been read.
inline bool KeyScriptRead() {
  return !platform::ScriptPending() && platform::Input().keyQueue.Empty();
}

// Installed as the device's close operation, which the headless device calls
// when its script is used up: code waiting for one key more than the test
// gave it ends the test program instead of waiting for ever.
[[noreturn]] inline void KeyScriptUsedUp() {
  std::fputs("test read more keys than its script holds\n", stderr);
  std::abort();
}

}  // namespace kelmira::test_support

// State of the key stream and mouse shared by the back ends: the key queue,
// the mouse state of the last mouse event, the pointer display counter and
// the key script being played.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/platform/key_queue.h"
#include "ui/platform/key_script.h"

namespace platform {

struct InputState {
  KeyQueue keyQueue;
  int MouseX = 0;
  int MouseY = 0;
  int MouseButton = 0;
  // Pointer in client coordinates where the window system has none to ask
  // (headless) or while a key script moves it.
  int pointerX = 0;
  int pointerY = 0;
  // Display counter of the pointer: shown while it is 0 or more.
  int pointerCounter = 0;
  bool WindowCreated = false;
  std::vector<ScriptItem> script;
  std::size_t scriptNext = 0;
};

InputState& Input();
void ResetInputState();

void LoadKeyScript(std::vector<ScriptItem> items);
bool ScriptPending();

// Plays script items until one of them queues key bytes or the script ends.
// With `reading` false (KeyPressed) it stops in front of the items that only
// a read of the key stream performs ({Shot}, {Close}, {CloseNo}), so a poll
// during a redraw never takes a screenshot of a half-drawn picture.
void FeedScript(bool reading);

}  // namespace platform

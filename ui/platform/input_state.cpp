// Key stream state and key script playback; see input_state.h.
#include "ui/platform/input_state.h"

#include <cstdio>
#include <string>

#include "ui/platform/device_ops.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/screen_png.h"

namespace platform {

namespace {

// Script moves update the pointer and the reported mouse state together, unlike a warp, which
// waits for the next drain.
void MovePointer(InputState& in, int x, int y, int button) {
  in.pointerX = x;
  in.pointerY = y;
  in.MouseX = x;
  in.MouseY = y;
  in.MouseButton = button;
}

}  // namespace

InputState& Input() {
  static InputState state;
  return state;
}

// Replaces the whole state, including queued keys, the pointer counter and the loaded script.
void ResetInputState() { Input() = InputState{}; }

void LoadKeyScript(std::vector<ScriptItem> items) {
  InputState& in = Input();
  in.script = std::move(items);
  // Loading restarts playback at the first item.
  in.scriptNext = 0;
}

bool ScriptPending() {
  const InputState& in = Input();
  return in.scriptNext < in.script.size();
}

void FeedScript(bool reading) {
  InputState& in = Input();
  while (in.scriptNext < in.script.size()) {
    const ScriptItem& item = in.script[in.scriptNext];
    using Kind = ScriptItem::Kind;
    const bool readOnly =
        item.kind == Kind::Shot || item.kind == Kind::Close || item.kind == Kind::CloseNo;
    // A poll leaves the item unplayed with scriptNext unchanged, so the next read plays it.
    if (readOnly && !reading) return;
    // Advanced before the item acts, so each item is played at most once.
    ++in.scriptNext;
    switch (item.kind) {
      case Kind::Keys:
        // Keys, Click, RClick and MClick return once their bytes are queued. Move, Close, CloseNo
        // and Shot go on to the next item.
        for (int i = 0; i < item.byteCount; ++i) in.keyQueue.Push(item.bytes[i]);
        return;
      case Kind::Move:
        MovePointer(in, item.x, item.y, 0);
        break;
      case Kind::Click:
        MovePointer(in, item.x, item.y, 1);
        // A left click queues a space, a right click 13 and a middle click 'B'; the middle click
        // leaves the pointer where it is.
        in.keyQueue.Push(' ');
        return;
      case Kind::RClick:
        MovePointer(in, item.x, item.y, 2);
        in.keyQueue.Push(13);
        return;
      case Kind::MClick:
        in.keyQueue.Push('B');
        return;
      case Kind::Close:
        Ops().CloseDevice();
        break;
      case Kind::CloseNo:
        break;
      case Kind::Shot: {
        std::string error;
        // A failed screenshot is reported on stderr, and playback goes on.
        if (!WriteScreenPng(Raster().screen, item.file, error)) {
          std::fprintf(stderr, "kelmira: %s\n", error.c_str());
        }
        break;
      }
    }
  }
}

}  // namespace platform

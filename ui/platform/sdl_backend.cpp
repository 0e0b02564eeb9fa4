// SDL back end; see sdl_backend.h. The window shows the screen image through
// its window surface (no GPU renderer): presenting a full frame is a copy and
// one surface update.
#include "ui/platform/sdl_backend.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/language.h"
#include "ui/platform/device_ops.h"
#include "ui/platform/document_viewer.h"
#include "ui/platform/input_state.h"
#include "ui/platform/key_translation.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/window.h"

namespace platform {

namespace sdl_ops {

constexpr const char* kWindowTitle = "САПР \"Кельмира\"";
constexpr const char* kCloseCaption = "Exit";
// The close question in Russian, English and Polish (UTF-8, as the box takes it).
constexpr const char* kCloseQuestions[] = {"                  Закончить работу?",
                                           "                  End the program?",
                                           "                  Zakończyć pracę?"};

const char* CloseQuestion() {
  const int language = base::Language();
  return kCloseQuestions[language >= 0 && language <= 2 ? language : 0];
}
// Grey class background shown before the program draws anything.
constexpr std::uint32_t kWindowBackground = 0x808080;
// While a key is being polled (long redraws), the window is refreshed at most
// this often (milliseconds); a read refreshes it at once.
constexpr std::int64_t kPollPresentInterval = 40;
// While a key is being polled, the window system's queue is read at most this
// often (milliseconds): each reading is a round trip to the display server of
// several microseconds, and a picture polls between all its faces, over a
// hundred thousand times for a large house. A key is still seen within this,
// or within a step of the clock below where its steps are longer.
constexpr std::int64_t kPollEventsInterval = 2;

// Milliseconds of the coarse monotonic clock, which the polling reads: the
// precise clock costs tens of nanoseconds a read, as much as projecting a
// point, and a picture polls over a hundred thousand times; the coarse one
// costs a few, and its steps (a few milliseconds) are fine enough for the
// intervals above.
std::int64_t PollClock() {
  timespec now{};
  // A kernel without it (older than 2.6.32) has the precise one.
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

// The window and what goes with it: a resource of the back end, made when the
// window opens, not program state.
struct SdlState {
  SDL_Window* window = nullptr;
  KeyTranslator translator;
  std::int64_t lastPresent = 0;  // PollClock() milliseconds
  std::int64_t lastPoll = 0;
  bool (*closeFallback)() = nullptr;
  ScreenPoint screenSize;           // of the screen image, as the window last gave it
  CloseBoxProc closeBox = nullptr;  // nullptr: SDL's message box
};

SdlState sdl;

// The screen image fitted to the window's size, which it returns. Asked
// before every face drawn: the size the image was last given is kept here,
// and the pending drawing is waited for only when the size really changes.
ScreenPoint ResizeScreenToWindow() {
  int width = 1, height = 1;
  SDL_GetWindowSize(sdl.window, &width, &height);
  const ScreenPoint size{std::max(width, 1), std::max(height, 1)};
  if (size.x != sdl.screenSize.x || size.y != sdl.screenSize.y) {
    Raster().screen.Resize(size.x, size.y, kWindowBackground);
    sdl.screenSize = size;
  }
  return size;
}

// The close question in SDL's message box; false when it cannot be shown (the
// X11 box needs the X core fonts).
bool ShowCloseBox(bool& yes) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               sdl.window,
                               kCloseCaption,
                               CloseQuestion(),
                               2,
                               buttons,
                               nullptr};
  int answer = 0;
  if (SDL_ShowMessageBox(&box, &answer) < 0) return false;
  yes = answer == 1;
  return true;
}

bool AskClose() {
  bool yes = false;
  const bool shown = sdl.closeBox != nullptr ? sdl.closeBox(yes) : ShowCloseBox(yes);
  if (!shown) return sdl.closeFallback != nullptr && sdl.closeFallback();
  // Without a window manager keys typed at the box reach the main window.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  Raster().screen.MarkAllDirty();
  return yes;
}

void HandleInput(const SDL_Event& event) {
  // The key script's keys come first; the keyboard and mouse take over after it.
  if (ScriptPending()) return;
  const TranslatedInput input = TranslateEvent(event, sdl.translator);
  InputState& in = Input();
  if (input.mouse != TranslatedInput::Mouse::None) {
    in.MouseX = input.x;
    in.MouseY = input.y;
    in.MouseButton = input.button;
  }
  for (int i = 0; i < input.count; ++i) in.keyQueue.Push(input.bytes[i]);
}

void Drain() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        if (AskClose()) CloseDevice();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            if (AskClose()) CloseDevice();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            ResizeScreenToWindow();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            Raster().screen.MarkAllDirty();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_TEXTINPUT:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEWHEEL:
        HandleInput(event);
        break;
      default:
        break;
    }
  }
}

void OpenWindow() {
  InputState& in = Input();
  if (sdl.window == nullptr) {
    SDL_Rect bounds{0, 0, 639, 479};
    // Maximised: without a window manager the flag alone does nothing, so the
    // window is created at the usable display bounds as well.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) bounds = {0, 0, 639, 479};
    sdl.window = SDL_CreateWindow(kWindowTitle, bounds.x, bounds.y, bounds.w, bounds.h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
    if (sdl.window == nullptr) {
      SDL_Log("kelmira: cannot create the window: %s", SDL_GetError());
      std::exit(1);
    }
    ScreenImage& image = Raster().screen;
    int width = 1, height = 1;
    SDL_GetWindowSize(sdl.window, &width, &height);
    image.pixels.Assign(static_cast<std::size_t>(std::max(width, 1)) * std::max(height, 1),
                        kWindowBackground);
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    sdl.screenSize = {image.width, image.height};
    image.ClearDirty();
    image.MarkAllDirty();
    SDL_StartTextInput();
    PresentScreen();
  }
  in.WindowCreated = true;
}

bool KeyPressed() {
  // Checked between faces while a picture is drawn: the time first, so the
  // pending drawing is waited for only when a present is due, and then the
  // next one is due an interval later even when nothing was shown (a
  // picture composed off screen leaves the screen unchanged until it is
  // copied; waiting for the drawing at every check would stall it).
  const std::int64_t now = PollClock();
  if (now - sdl.lastPoll >= kPollEventsInterval) {
    Drain();
    sdl.lastPoll = now;
  }
  if (now - sdl.lastPresent >= kPollPresentInterval) PresentScreen();
  InputState& in = Input();
  if (in.keyQueue.Empty()) FeedScript(false);
  return !in.keyQueue.Empty();
}

std::uint8_t ReadKey() {
  InputState& in = Input();
  Drain();
  while (in.keyQueue.Empty()) {
    if (ScriptPending()) {
      FeedScript(true);
      continue;
    }
    PresentScreen();
    SDL_Delay(1);
    Drain();
  }
  PresentScreen();
  return in.keyQueue.Pop();
}

void Delay(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

MouseState MousePos() {
  const InputState& in = Input();
  return {in.MouseX, in.MouseY, in.MouseButton};
}

ScreenPoint WindowOrigin() {
  ScreenPoint origin;
  if (sdl.window != nullptr) SDL_GetWindowPosition(sdl.window, &origin.x, &origin.y);
  return origin;
}

MouseState MouseScreenPos() {
  const InputState& in = Input();
  const ScreenPoint origin = WindowOrigin();
  if (ScriptPending()) return {origin.x + in.pointerX, origin.y + in.pointerY, in.MouseButton};
  // The window-relative state: the global pointer position goes stale on X
  // servers without raw motion events.
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  return {origin.x + x, origin.y + y, in.MouseButton};
}

void SetMouseScreenPos(int x, int y) {
  InputState& in = Input();
  const ScreenPoint origin = WindowOrigin();
  in.pointerX = x - origin.x;
  in.pointerY = y - origin.y;
  if (sdl.window != nullptr) SDL_WarpMouseInWindow(sdl.window, in.pointerX, in.pointerY);
}

void UpdatePointerVisibility() {
  SDL_ShowCursor(Input().pointerCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

void ShowMouse() {
  ++Input().pointerCounter;
  UpdatePointerVisibility();
}

void HideMouse() {
  --Input().pointerCounter;
  UpdatePointerVisibility();
}

ScreenPoint ClientOrigin() { return WindowOrigin(); }

void EndSdl() {
  InputState& in = Input();
  if (in.WindowCreated && sdl.window != nullptr) SDL_DestroyWindow(sdl.window);
  sdl.window = nullptr;
  in.WindowCreated = false;
  SDL_Quit();
  std::exit(0);
}

int ClientWidth() { return sdl.window == nullptr ? 1 : ResizeScreenToWindow().x; }

int ClientHeight() { return sdl.window == nullptr ? 1 : ResizeScreenToWindow().y; }

}  // namespace sdl_ops

using sdl_ops::sdl;

bool InitSdlVideo(std::string& message) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A click that activates the window is also a click for the program.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    message = std::string("no display available (") + SDL_GetError() +
              "); run with --headless to work without a window";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  if (!name.empty() && name != "offscreen" && name != "dummy") return true;
  SDL_Quit();
  // SDL fell through to a driver without a window. With an X display named
  // and no driver asked for, ask for X11 itself: it either opens after all or
  // says why it cannot, which the message passes on.
  const char* display = std::getenv("DISPLAY");
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (display != nullptr && *display != '\0' && (asked == nullptr || *asked == '\0')) {
    // Override: an empty SDL_VIDEODRIVER in the environment would win otherwise.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    message = std::string("no display available (X11 display \"") + display +
              "\": " + SDL_GetError() + "); run with --headless to work without a window";
    return false;
  }
  message = "no display available (SDL video driver \"" + name +
            "\" shows no window); run with --headless to work without a window";
  return false;
}

void BindSdlDevice() {
  DeviceOps& ops = Ops();
  ops.OpenWindow = sdl_ops::OpenWindow;
  ops.KeyPressed = sdl_ops::KeyPressed;
  ops.ReadKey = sdl_ops::ReadKey;
  ops.Delay = sdl_ops::Delay;
  ops.MousePos = sdl_ops::MousePos;
  ops.MouseScreenPos = sdl_ops::MouseScreenPos;
  ops.SetMouseScreenPos = sdl_ops::SetMouseScreenPos;
  ops.ShowMouse = sdl_ops::ShowMouse;
  ops.HideMouse = sdl_ops::HideMouse;
  ops.ClientOrigin = sdl_ops::ClientOrigin;
  ops.CloseDevice = sdl_ops::EndSdl;
  ops.ClientWidth = sdl_ops::ClientWidth;
  ops.ClientHeight = sdl_ops::ClientHeight;
  ops.Present = PresentScreen;
  ops.OpenDocument = SpawnDesktopViewer;
}

void PresentScreen() {
  ScreenImage& image = Raster().screen;
  sdl.lastPresent = sdl_ops::PollClock();
  if (sdl.window == nullptr || !image.Dirty()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(sdl.window);
  if (surface == nullptr) return;
  const int left = image.dirtyLeft;
  const int top = image.dirtyTop;
  const int right = std::min(image.dirtyRight, surface->w - 1);
  const int bottom = std::min(image.dirtyBottom, surface->h - 1);
  image.ClearDirty();
  if (left > right || top > bottom) return;
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  const std::uint32_t* source =
      image.pixels.data() + static_cast<std::size_t>(top) * image.width + left;
  auto* target = static_cast<std::uint8_t*>(surface->pixels) +
                 static_cast<std::size_t>(top) * surface->pitch +
                 static_cast<std::size_t>(left) * surface->format->BytesPerPixel;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
      surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    for (int y = 0; y < height; ++y) {
      std::memcpy(target + static_cast<std::size_t>(y) * surface->pitch,
                  source + static_cast<std::size_t>(y) * image.width,
                  static_cast<std::size_t>(width) * 4);
    }
  } else {
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, source, image.width * 4,
                      surface->format->format, target, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  const SDL_Rect rect{left, top, width, height};
  SDL_UpdateWindowSurfaceRects(sdl.window, &rect, 1);
}

void SetCloseQuestionFallback(bool (*ask)()) { sdl.closeFallback = ask; }

void SetCloseQuestionBox(CloseBoxProc show) { sdl.closeBox = show; }

}  // namespace platform

// The kernel's three uses of the key stream: poll for a waiting key during
// long drawings, wait for a key after a message, and pause after a message.
#pragma once

namespace graphics {

// True when a key waits and the picture goes to the screen (while a picture is
// measured or written, long drawings do not stop); never waits itself.
bool KeyWaiting();
// Waits for one key and takes it from the stream.
int WaitKey();
// Pauses for the given number of milliseconds.
void Pause(int milliseconds);

}  // namespace graphics

// The kernel's three uses of the key stream: poll for a waiting key during
// long drawings, wait for a key after a message, and pause after a message.
#pragma once

namespace graphics {

// True when a long drawing should stop; never waits itself. On the screen any
// waiting key stops it. While the picture goes to a file, printer or plotter
// only an Escape does: it is taken from the stream and marks the output
// abandoned (DrawingSettings::outputAbandoned), so that every later check of
// that output stops too; other keys stay queued for the menu after it. While
// extents are measured nothing stops.
bool KeyWaiting();
// Waits for one key and takes it from the stream.
int WaitKey();
// Pauses for the given number of milliseconds.
void Pause(int milliseconds);

}  // namespace graphics

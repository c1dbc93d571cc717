// Starts SDL's video system once, with the settings the game's windows need.
#pragma once

#include <string>

// False when no video system can be started (no display); windows then fail
// to open and the caller goes on without them.
bool EnsureVideo();
// Why the video system did not start (empty when it did, or was not tried).
const std::string& VideoError();

// Replaces Xlib's default error handler (which ends the program) with one that
// reports and goes on; every X connection of the process uses it.
void KeepXErrorsFromEndingTheGame();

struct SDL_Window;
// Writes the text into the X window's property QUELBRIN_LAYERS, where a test
// driving the game from outside reads which dialogs are drawn inside it and
// where. Nothing on other video drivers.
void PublishLayers(SDL_Window* window, const std::string& text);

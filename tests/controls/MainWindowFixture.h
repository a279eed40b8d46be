// The program's real main window, created once per test process on a private X server
// exactly as the program does it, shown, and with its first frame presented.
#pragma once

#include <chrono>
#include <functional>

#include "app/Logo.h"

// Starts the server, the application object (titled "veirosa") and Form1 on first use.
TForm1& MainWindow();

// Handles window-system events until `done` holds; false when `timeout` passed first.
bool PumpEventsUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(20));

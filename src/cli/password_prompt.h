#pragma once
// Asking for a password on the terminal without echoing it.
#include <QString>
#include <functional>
#include <optional>

// Shows `prompt` on standard error and reads one line from standard input
// (which must be a terminal) with echo off. Nullopt when input ends, cannot
// be read, or `cancelled` turns true while waiting (an interrupt). Echo is
// restored in every case.
std::optional<QString> PromptPassword(const QString& prompt,
                                      const std::function<bool()>& cancelled);

// Turns the echo back on if a prompt turned it off; safe in a signal handler
// (for a stop in the middle of a prompt).
void RestoreTerminalEcho();

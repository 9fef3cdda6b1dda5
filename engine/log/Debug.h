// The game's log: one line per call, to stderr and optionally a file; thread-safe.
// Tests install a LogCapture to assert the exact lines the game writes.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// Logs the exception's type-free message as an error line.
void LogException(const std::exception& e);
void Write(LogLevel level, std::string_view message);

/// Also appends every line to `path` (created or appended); an empty path stops file logging.
/// Answers false, with a line on stderr, when the file cannot be opened.
bool SetLogFile(const std::filesystem::path& path);
/// Lines below `level` are not written to stderr (captures and the file still get them).
void SetConsoleLevel(LogLevel level);
}  // namespace Debug

}  // namespace engine

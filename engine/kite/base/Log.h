// Logging of the engine stand-in.
//
// Two channels exist, as on a device: the engine's own log and the system log
// with a tag (the game writes with the tag "main"). Headless, both go to
// standard error. Every line can also be captured by a LogCapture, which is how
// tests assert the exact diagnostic texts. Logging is safe from any thread.
#pragma once

#include <string>
#include <vector>

namespace kite {

enum class LogChannel { Engine, System, Assert };

struct LogLine {
    LogChannel channel;
    std::string tag;   // system channel only
    std::string text;  // the formatted line, without a trailing newline
};

// The engine's printf-style log.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The system log with a tag.
void systemLog(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// A non-fatal assertion: logs the message when the condition is false.
void logAssert(bool condition, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Lines are not written to standard error while silenced (captures still see them).
void setLogSilenced(bool silenced);

// Collects every line logged while it exists. Captures nest: each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts() const;
    // True when some line's text equals the given text exactly.
    bool has(const std::string& text) const;
    // True when some line's text contains the given fragment.
    bool hasFragment(const std::string& fragment) const;
    size_t count() const;
    void clear();

private:
    friend void deliverLogLine(const LogLine&);
    std::vector<LogLine> lines_;
};

}  // namespace kite

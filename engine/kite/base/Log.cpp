/*
 * Formats printf-style messages into LogLine values and delivers each one to standard error and to
 * the live captures. The three logging functions take the same path: return early if nobody would
 * see the line, format it on the calling thread outside the lock, then pass it to deliverLogLine.
 * One mutex covers the delivery, the list of captures and the lines they hold, so a capture can be
 * read while other threads log.
 */
#include "kite/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace kite {

namespace {

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

// Read without the lock: a line is dropped before it is formatted when nobody
// would see it (silenced and no capture).
std::atomic<bool> g_silenced{false};
// Kept in step with the size of captures() by the constructor and destructor of LogCapture, so the
// early check needs no lock.
std::atomic<int> g_captureCount{0};

bool nobodyListens() {
    return g_silenced.load(std::memory_order_relaxed) && g_captureCount.load(std::memory_order_acquire) == 0;
}

// Formats once into a stack buffer; only a line longer than it is formatted again.
std::string formatV(const char* fmt, va_list args) {
    char small[512];
    // The first pass consumes its argument list, so it gets a copy and args stays unread for a
    // second one. vsnprintf returns the length the whole text needs, not what it wrote: up to 511
    // characters fit here with the terminator. An empty result or an error gives an empty text,
    // which is still delivered.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out;
    if (static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else {
        // The extra character is for the terminator: 600 characters get a buffer of 601, cut back
        // to 600 afterwards.
        out.assign(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(&out[0], out.size(), fmt, args);
        out.resize(static_cast<size_t>(n));
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

// The silenced flag is read again under the lock because it may have changed since the early
// check.
void deliverLogLine(const LogLine& line) {
    std::lock_guard<std::mutex> lock(logMutex());
    if (!g_silenced.load(std::memory_order_relaxed)) {
        switch (line.channel) {
            case LogChannel::Engine: std::fprintf(stderr, "%s\n", line.text.c_str()); break;
            case LogChannel::System: std::fprintf(stderr, "%s: %s\n", line.tag.c_str(), line.text.c_str()); break;
            case LogChannel::Assert: std::fprintf(stderr, "Assert failed: %s\n", line.text.c_str()); break;
        }
    }
    for (LogCapture* c : captures()) c->lines_.push_back(line);
}

void log(const char* fmt, ...) {
    if (nobodyListens()) return;
    va_list args;
    va_start(args, fmt);
    LogLine line{LogChannel::Engine, std::string(), formatV(fmt, args)};
    va_end(args);
    deliverLogLine(line);
}

void systemLog(const char* tag, const char* fmt, ...) {
    if (nobodyListens()) return;
    va_list args;
    va_start(args, fmt);
    // A null tag becomes an empty one, as std::string cannot be built from null.
    LogLine line{LogChannel::System, tag ? tag : "", formatV(fmt, args)};
    va_end(args);
    deliverLogLine(line);
}

void logAssert(bool condition, const char* fmt, ...) {
    if (condition || nobodyListens()) return;
    va_list args;
    va_start(args, fmt);
    LogLine line{LogChannel::Assert, std::string(), formatV(fmt, args)};
    va_end(args);
    deliverLogLine(line);
}

void setLogSilenced(bool silenced) {
    std::lock_guard<std::mutex> lock(logMutex());
    g_silenced.store(silenced, std::memory_order_relaxed);
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
    g_captureCount.fetch_add(1, std::memory_order_release);
}

// Taking the mutex waits for a delivery under way, so no line is pushed into lines_ once its
// destruction begins.
LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    g_captureCount.fetch_sub(1, std::memory_order_release);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return lines_;
}

std::vector<std::string> LogCapture::texts() const {
    std::lock_guard<std::mutex> lock(logMutex());
    std::vector<std::string> out;
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

bool LogCapture::has(const std::string& text) const {
    std::lock_guard<std::mutex> lock(logMutex());
    for (const auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

bool LogCapture::hasFragment(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(logMutex());
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::count() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return lines_.size();
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    lines_.clear();
}

}  // namespace kite

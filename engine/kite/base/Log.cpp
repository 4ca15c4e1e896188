#include "kite/base/Log.h"

#include <algorithm>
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

bool g_silenced = false;

std::string formatV(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

void deliverLogLine(const LogLine& line) {
    std::lock_guard<std::mutex> lock(logMutex());
    if (!g_silenced) {
        switch (line.channel) {
            case LogChannel::Engine: std::fprintf(stderr, "%s\n", line.text.c_str()); break;
            case LogChannel::System: std::fprintf(stderr, "%s: %s\n", line.tag.c_str(), line.text.c_str()); break;
            case LogChannel::Assert: std::fprintf(stderr, "Assert failed: %s\n", line.text.c_str()); break;
        }
    }
    for (LogCapture* c : captures()) c->lines_.push_back(line);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    LogLine line{LogChannel::Engine, std::string(), formatV(fmt, args)};
    va_end(args);
    deliverLogLine(line);
}

void systemLog(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    LogLine line{LogChannel::System, tag ? tag : "", formatV(fmt, args)};
    va_end(args);
    deliverLogLine(line);
}

void logAssert(bool condition, const char* fmt, ...) {
    if (condition) return;
    va_list args;
    va_start(args, fmt);
    LogLine line{LogChannel::Assert, std::string(), formatV(fmt, args)};
    va_end(args);
    deliverLogLine(line);
}

void setLogSilenced(bool silenced) {
    std::lock_guard<std::mutex> lock(logMutex());
    g_silenced = silenced;
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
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

/*
 * Holds one process-wide poster function behind a mutex and hands it the calls given to post().
 */
#include "kite/base/MainThread.h"

#include <mutex>
#include <utility>

namespace kite {

namespace {

std::mutex& posterMutex() {
    static std::mutex* m = new std::mutex();
    return *m;
}

MainThread::Poster& poster() {
    static MainThread::Poster* p = new MainThread::Poster();
    return *p;
}

}  // namespace

void MainThread::setPoster(Poster p) {
    std::lock_guard<std::mutex> lock(posterMutex());
    poster() = std::move(p);
}

void MainThread::removePoster() {
    Poster old;
    {
        // Only the swap is locked; the old poster is destroyed afterwards, so its destructor may
        // call MainThread.
        std::lock_guard<std::mutex> lock(posterMutex());
        old.swap(poster());
    }
}

bool MainThread::hasPoster() {
    std::lock_guard<std::mutex> lock(posterMutex());
    return static_cast<bool>(poster());
}

bool MainThread::post(std::function<void()> call) {
    if (!call) return false;
    std::lock_guard<std::mutex> lock(posterMutex());
    if (!poster()) return false;
    // The poster runs with the mutex held, so it must not call MainThread itself.
    poster()(std::move(call));
    return true;
}

}  // namespace kite

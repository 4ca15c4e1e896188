// Handing calls from other threads to the main thread.
//
// The director installs itself here while it exists: a call handed to
// MainThread::post() runs in its frame step, with the calls posted to the
// director itself (Director.h, step 2). Services below the scene layer (the HTTP
// client) reach the frame step this way without knowing the director.
//
// post() is safe from any thread. Without an installed poster it returns false
// and the call is destroyed unrun on the calling thread; installing and removing
// the poster waits for a post that is under way, so once removePoster() has
// returned no call reaches the old poster.
#pragma once

#include <functional>

namespace kite {

class MainThread {
public:
    typedef std::function<void(std::function<void()>)> Poster;

    static void setPoster(Poster poster);
    static void removePoster();
    static bool hasPoster();
    // Hands the call to the poster; false (the call not run) without one.
    static bool post(std::function<void()> call);
};

}  // namespace kite

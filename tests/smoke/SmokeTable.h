// The window smoke table: one row for every window, layer and box class of the
// game (a class may have more rows, one per state worth building).
//
// A row names its class, says how a caller builds the window (the factory,
// with the arguments a caller would give), which scene it needs, and which of
// its declared handlers the state it builds hides. For every row the smoke test
// (SmokeTest.cpp) runs, on a running scene with the loopback game server
// answering, in the reader's declared-layout mode: build, add, a few frames, a
// stray tap, each declared menu and control handler pressed once through the
// touch dispatch, a few frames, remove, drain, and the live-object count back
// where it started.
//
// Rows live in one file per subsystem, rows_<subsystem>.cpp, so that branches
// add rows without touching each other's:
//
//     #include "SmokeTable.h"
//     #include "QX_MyWnd.h"
//
//     QX_SMOKE_WINDOW(QX_MyWnd, "", [](smoke::Context& c) -> kite::Node* {
//         return QX_MyWnd::create();
//     });
//     QX_SMOKE_WINDOW(QX_MyWnd, "over the home scene", [](smoke::Context& c) -> kite::Node* {
//         QX_MyWnd* w = QX_MyWnd::create();
//         w->setTarget(c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject));
//         return w;
//     }).scene(smoke::homeScene).hidden({"onBackClicked"});
//
// The factory returns the window (autoreleased) or null when it cannot be
// built (a failure). A window the factory has already added somewhere (a
// service that shows it itself) stays there; any other is added to the running
// scene. Whatever the row adds to the scene (the window, popups its handlers
// open, the scene's own content) is removed at the end of the row.
//
// The completeness check (tools/check_tables.py smoke, run by CTest) fails
// when a class of the game's sources that declares its layout has no row.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/scene/Node.h"

class LoopbackGameServer;
namespace kite {
class Scene;
}
namespace qxtest {
class TempDirs;
}

namespace smoke {

// A target for the callbacks a caller would hand a window; counts its calls.
class Sink : public kite::Object {
public:
    void onObject(kite::Object*) { ++calls; }
    void onCall() { ++calls; }
    void onNode(kite::Node*) { ++calls; }
    void onControl(kite::Object*, unsigned int) { ++calls; }
    int calls = 0;
};

// What a factory may use while it builds a window.
class Context {
public:
    Context(kite::Scene* scene, LoopbackGameServer* server, const qxtest::TempDirs* dirs)
        : scene_(scene), server_(server), dirs_(dirs) {}
    kite::Scene* scene() const { return scene_; }
    LoopbackGameServer& server() const { return *server_; }
    // The row's resource root (it holds the sound tables and no layout file,
    // so windows build from their declarations) and writable directory.
    const qxtest::TempDirs& resources() const { return *dirs_; }
    // Copies a test fixture (a path under tests/fixtures/config, the resource
    // root of the fixture tables) to the same path under the row's resource root.
    void useFixture(const std::string& relative) const;
    // A callback target that lives until the end of the row.
    Sink* sink();
    // Keeps an object alive until the end of the row (returns it).
    template <class T>
    T* hold(T* object) {
        held_.push_back(kite::RefPtr<kite::Object>(object));
        return object;
    }
    // Ends the row's helpers (before the live-object count is checked).
    void release() { held_.clear(); }

private:
    kite::Scene* scene_;
    LoopbackGameServer* server_;
    const qxtest::TempDirs* dirs_;
    std::vector<kite::RefPtr<kite::Object>> held_;
};

typedef std::function<kite::Node*(Context&)> Factory;
typedef std::function<void(Context&)> SceneSetup;

struct Row {
    std::string className;
    std::string variant;  // "" for a class's only row
    Factory make;
    std::function<bool(const kite::Node*)> isClass;  // the node the factory made is of the class
    SceneSetup prepare;                             // what the scene needs before the window (none: a plain scene)
    std::vector<std::string> hiddenHandlers;        // declared handlers whose widgets this state hides
    std::function<void(LoopbackGameServer&)> answers;  // the server's answers beyond the canned ones
    std::vector<unsigned short> repliesEachRun;        // replies each run must hand to the row's windows
    bool freshPerHandler = false;  // every handler is pressed on a window built anew
    bool endsTheLink = false;      // building the window ends the socket client (the first login page does)

    // Chained options.
    Row& scene(SceneSetup setup) {
        prepare = std::move(setup);
        return *this;
    }
    Row& hidden(std::initializer_list<const char*> names) {
        for (const char* n : names) hiddenHandlers.push_back(n);
        return *this;
    }
    // For windows whose handlers each leave the window in a state the next cannot be pressed in.
    Row& freshWindowPerHandler() {
        freshPerHandler = true;
        return *this;
    }
    // For windows that end the game-server link by design: the link is not checked after the row.
    Row& endsGameLink() {
        endsTheLink = true;
        return *this;
    }
    Row& serverAnswers(std::function<void(LoopbackGameServer&)> script) {
        answers = std::move(script);
        return *this;
    }
    // Replies (by id) the server's answers must bring to the window in each run, once each.
    Row& expectsReplies(std::initializer_list<unsigned short> ids) {
        repliesEachRun.insert(repliesEachRun.end(), ids.begin(), ids.end());
        return *this;
    }
    std::string label() const { return variant.empty() ? className : className + " (" + variant + ")"; }
};

// Every row, sorted by class and variant (stable, whatever the link order).
std::vector<const Row*> rows();
Row& addRow(const char* className, const char* variant, Factory make,
            std::function<bool(const kite::Node*)> isClass);

template <class T>
Row& add(const char* className, const char* variant, Factory make) {
    return addRow(className, variant, std::move(make),
                  [](const kite::Node* n) { return dynamic_cast<const T*>(n) != nullptr; });
}

// Scenes a row may need.
// The home scene: a home layer (the running scene's child of tag 101) holding
// a role header whose "headinfo" menu is bound.
void homeScene(Context& c);
// The entrance the function registry's interface of a type builds (the
// registry read from the fixture functions table); null without one.
kite::Node* functionEntry(Context& c, int type);

}  // namespace smoke

#define QX_SMOKE_CAT2(a, b) a##b
#define QX_SMOKE_CAT(a, b) QX_SMOKE_CAT2(a, b)
// One row: the class, the variant ("" for the only row) and the factory;
// chain .scene(...), .hidden({...}), .serverAnswers(...) or .expectsReplies({...}) after it.
#define QX_SMOKE_WINDOW(Class, variant, ...)                            \
    [[maybe_unused]] static ::smoke::Row& QX_SMOKE_CAT(qxSmokeRow_, __COUNTER__) = \
        ::smoke::add<Class>(#Class, variant, __VA_ARGS__)

// The window smoke test: every row of the smoke table (SmokeTable.h) on a
// running scene, with the socket client linked to the loopback game server and
// the heart-beat answered, in declared-layout mode (layouts are built from the
// windows' declarations: the resource root holds none).
//
// Each row runs twice: the first run warms what a window leaves behind by
// design (singletons, caches), the second must end with the live-object count
// where it began. In both, every declared handler (of every layout the window
// reads: its own and its cells') must be pressable through the
// touch dispatch unless the row lists it as hidden, and a handler listed as
// hidden must not be.
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "ClientSocketProbe.h"
#include "EngineFixture.h"
#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "SmokeTable.h"
#include "SocketLink.h"
#include "SoundTables.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Scene.h"
#include "kite/testing/TouchDriver.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

namespace {

using Script = LoopbackGameServer::Script;

// The server's clock in the canned heart-beat reply.
constexpr unsigned int kServerTime = 1700000000u;
constexpr int kPressTouchId = 7;
// The heart-beat's answer, which may come in either run.
constexpr unsigned short kHeartBeatReply = 10014;

std::string idList(std::vector<unsigned short> ids) {
    std::sort(ids.begin(), ids.end());
    std::string out;
    for (unsigned short id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
    return out.empty() ? "none" : out;
}

// Presses a widget as a finger would; true when the touch reached it (the item
// was selected, the button highlighted, between the finger's down and up).
// `took` gets the node that took the touch instead.
bool press(kite::Node* widget, kite::RefPtr<kite::Node>* took) {
    const kite::Point at = kite::UiTestDriver::worldCentre(widget);
    kite::TouchDriver::begin(at, kPressTouchId);
    bool reached = false;
    if (auto* item = dynamic_cast<kite::MenuItem*>(widget)) reached = item->isSelected();
    if (auto* button = dynamic_cast<kite::ControlButton*>(widget)) reached = button->isHighlighted();
    *took = reached ? kite::RefPtr<kite::Node>() : kite::UiTestDriver::touchTaker(kPressTouchId);
    // The handler runs on the finger's up and may free the widget: not touched after.
    kite::TouchDriver::end(at, kPressTouchId);
    return reached;
}

bool holds(const kite::Node* outer, const kite::Node* inner) {
    for (const kite::Node* n = inner; n != nullptr; n = n->parent())
        if (n == outer) return true;
    return false;
}

// True when what took a press is another window than the one pressed or one
// that holds it: a window opened over it or inside it.
bool coveredByAnother(const kite::Node* window, const kite::RefPtr<kite::Node>& took) {
    const kite::Node* other = took ? kite::UiTestDriver::windowOf(took.get()) : nullptr;
    return other != nullptr && !holds(other, window);
}

// The class of the window that took a press, for a failure message.
std::string takerName(const kite::RefPtr<kite::Node>& took) {
    const kite::Node* window = took ? kite::UiTestDriver::windowOf(took.get()) : nullptr;
    return window ? typeid(*window).name() : "nothing";
}

// The replies of `got` whose ids the row expects.
std::vector<unsigned short> expectedOf(const smoke::Row& row, const std::vector<unsigned short>& got) {
    std::vector<unsigned short> out;
    for (unsigned short id : got)
        if (std::find(row.repliesEachRun.begin(), row.repliesEachRun.end(), id) != row.repliesEachRun.end())
            out.push_back(id);
    return out;
}

std::string testName(const ::testing::TestParamInfo<const smoke::Row*>& info) {
    std::string name;
    for (char ch : info.param->label()) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
            name += ch;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace

class WindowSmoke : public qxtest::FramePumpTest, public ::testing::WithParamInterface<const smoke::Row*> {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        setLeakCheck(true);
        home_ = scene();
        dirs_.reset(new qxtest::TempDirs());
        qxtest::SoundTables::write(*dirs_);
        kite::LayoutReader::setDeclaredLayoutMode(true);
        ASSERT_TRUE(server_.listening());
        server_.on(10013, Script().send(qxtest::timeReply(kServerTime)));
        if (GetParam()->answers) GetParam()->answers(server_);
        // Requests the rows' presses queue are counted, so a press waits for its answers.
        // Replies handed to their owners are recorded, so the two runs of a row can be compared.
        qxtest::ClientSocketProbe::setTrace([this](bool sent, unsigned short id, kite::Object*) {
            if (sent)
                ++requests_;
            else if (id != kHeartBeatReply)
                replies_.push_back(id);
        });
        socket_ = QX_ClientSocket::getInstance();
        socket_->setServerIP(server_.host());
        socket_->setServerPort(server_.port());
        // A first request opens the link; the heart-beat then goes out on the next frame.
        ASSERT_TRUE(qxtest::sendFirstRequest(socket_));
        kite::AutoreleasePool::drain();
        ASSERT_TRUE(qxtest::waitFor([this] { return socket_->isConnected(); })) << "no link to the loopback server";
        // One frame sends the first heart-beat; its answer is delivered a few
        // frames later. The next beat is 10 s of frames away, far beyond a row,
        // so no reply comes in while a row counts its objects.
        step();
        ASSERT_TRUE(qxtest::waitFor([this] { return socket_->queuedResponseCount() > 0; }))
            << "the heart-beat was not answered";
        // (The receive thread marks the dispatcher for resumption just after it
        // queued the reply: frames a few milliseconds apart give it the time.)
        for (int i = 0; i < 400 && socket_->getServerTime() != kServerTime; ++i) {
            step();
            if (socket_->getServerTime() != kServerTime) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(socket_->getServerTime(), kServerTime) << "the heart-beat's answer was not delivered";
    }

    void TearDown() override {
        qxtest::ClientSocketProbe::setTrace(nullptr);
        home_.reset();
        QX_ClientSocket::destroyInstance();
        server_.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }))
            << "I/O threads still running";
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    // One run of the row: build, add, frames, a stray tap, every declared
    // handler pressed, frames, and everything the row added removed.
    void runRow(const smoke::Row& row) {
        smoke::Context ctx(home_.get(), &server_, dirs_.get());
        const std::vector<kite::WeakRef<kite::Node>> untouched = weakChildren();
        if (row.prepare) row.prepare(ctx);

        size_t requestsBefore = requests_;
        size_t framesBefore = server_.frameCount();
        kite::WeakRef<kite::Node> window = build(row, ctx);
        if (window.get() != nullptr) {
            runFrames(3);
            // What the window asked for while it was built is answered to it, not to a later run's window.
            settleReplies(requestsBefore, framesBefore);
            restoreScene();
            requestsBefore = requests_;
            framesBefore = server_.frameCount();
            const kite::Size screen = director()->winSize();
            tap(kite::Point(screen.width / 2, screen.height / 2));
            runFrames(2);
            settleReplies(requestsBefore, framesBefore);
            restoreScene();
            pressHandlers(row, ctx, window);
        }
        restoreScene();
        removeAddedExcept(untouched, nullptr);
        ctx.release();
        kite::AutoreleasePool::drain();
        runFrames(2);
        kite::AutoreleasePool::drain();
    }

    // The window the row's factory makes, added to the running scene unless the factory placed it.
    kite::WeakRef<kite::Node> build(const smoke::Row& row, smoke::Context& ctx) {
        kite::Node* made = row.make(ctx);
        if (made == nullptr) {
            ADD_FAILURE() << row.label() << ": the factory made nothing";
            return kite::WeakRef<kite::Node>();
        }
        if (!row.isClass(made)) {
            ADD_FAILURE() << row.label() << ": the factory made another class";
            return kite::WeakRef<kite::Node>();
        }
        if (made->parent() == nullptr) home_.get()->addChild(made);
        if (!made->isRunning()) ADD_FAILURE() << row.label() << ": the window is not in the running scene";
        return kite::WeakRef<kite::Node>(made);
    }

    void pressHandlers(const smoke::Row& row, smoke::Context& ctx, kite::WeakRef<kite::Node>& window) {
        const auto* source = dynamic_cast<const kite::LayoutDeclarationSource*>(window.get());
        if (source == nullptr) return;
        // The handlers of every layout the window reads (its own and, say, its cells').
        std::vector<kite::LayoutDeclaration::Handler> handlers;
        for (const kite::LayoutDeclaration* decl : source->layoutDeclarations())
            handlers.insert(handlers.end(), decl->handlers().begin(), decl->handlers().end());
        const std::vector<kite::WeakRef<kite::Node>> prepared = sceneChildrenBefore(window.get());
        for (const kite::LayoutDeclaration::Handler& h : handlers) {
            // A window built anew is answered with the press that follows.
            const size_t requestsBefore = requests_;
            const size_t framesBefore = server_.frameCount();
            // A press before may have closed the window: a fresh one for this handler.
            if (window.get() == nullptr || !window.get()->isRunning() || row.freshPerHandler) {
                removeAddedExcept(prepared, nullptr);
                window = build(row, ctx);
                if (window.get() == nullptr) return;
                runFrames(2);
            }
            // Popups that earlier presses opened would cover the window.
            removeAddedExcept(prepared, window.get());
            const bool hidden = std::find(row.hiddenHandlers.begin(), row.hiddenHandlers.end(), h.name) !=
                                row.hiddenHandlers.end();
            kite::Node* widget = kite::UiTestDriver::widgetFor(window.get(), window.get(), h, false);
            if (widget == nullptr) {
                // A window without a layout of its own may resolve a handler no widget of this state has.
                if (!hidden) ADD_FAILURE() << row.label() << ": no widget calls the declared handler " << h.name;
                settleReplies(requestsBefore, framesBefore);
                continue;
            }
            kite::RefPtr<kite::Node> took;
            bool reached = press(widget, &took);
            if (!reached && coveredByAnother(window.get(), took)) {
                // A window an earlier press opened over this one (a rule page, a growth page) covers it: a fresh one.
                runFrames(1);
                removeAddedExcept(prepared, nullptr);
                window = build(row, ctx);
                if (window.get() == nullptr) return;
                runFrames(2);
                widget = kite::UiTestDriver::widgetFor(window.get(), window.get(), h, false);
                reached = widget != nullptr && press(widget, &took);
            }
            if (!reached && !hidden)
                ADD_FAILURE() << row.label() << ": the handler " << h.name << " cannot be pressed (the touch went to "
                              << takerName(took) << ")";
            if (reached && hidden)
                ADD_FAILURE() << row.label() << ": the handler " << h.name << " is listed as hidden but can be pressed";
            runFrames(3);
            settleReplies(requestsBefore, framesBefore);
            restoreScene();
        }
    }

    // A press that queued requests waits (a frame every 2 ms, at most a second)
    // until they reached the server and nothing came back for 30 ms, so that an
    // answer reaches the window that asked rather than the next press's window
    // or a later run of the row, however loaded the machine is.
    void settleReplies(size_t requestsBefore, size_t framesBefore) {
        using Clock = std::chrono::steady_clock;
        if (requests_ == requestsBefore) return;
        const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
        Clock::time_point quietSince = Clock::now();
        size_t requests = requests_;
        size_t frames = server_.frameCount();
        while (Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            step();
            const bool arrived = server_.frameCount() >= framesBefore + (requests_ - requestsBefore);
            if (!arrived || requests_ != requests || server_.frameCount() != frames ||
                socket_->queuedResponseCount() > 0) {
                requests = requests_;
                frames = server_.frameCount();
                quietSince = Clock::now();
            } else if (Clock::now() - quietSince > std::chrono::milliseconds(30)) {
                return;
            }
        }
    }

    // A handler may have left the scene (back to the login screens, say): the
    // row's scene comes back on top, and the window is built anew if it went.
    void restoreScene() {
        if (director()->runningScene() == home_.get() && director()->sceneCount() == 1 &&
            !director()->hasPendingSceneChange())
            return;
        director()->popToRootScene();
        step();
        if (director()->runningScene() != home_.get()) {
            director()->replaceScene(home_.get());
            step();
        }
        kite::AutoreleasePool::drain();
    }

    // The scene's children without the window's own branch (what the row prepared).
    // Weak, as a child removed meanwhile may be freed and its address given to a new popup, which a plain
    // pointer would then take for the one kept.
    std::vector<kite::WeakRef<kite::Node>> sceneChildrenBefore(kite::Node* window) const {
        std::vector<kite::WeakRef<kite::Node>> out;
        kite::Node* top = topOf(window);
        for (kite::Node* c : home_.get()->children())
            if (c != top) out.push_back(kite::WeakRef<kite::Node>(c));
        return out;
    }

    std::vector<kite::WeakRef<kite::Node>> weakChildren() const { return sceneChildrenBefore(nullptr); }

    // The window's ancestor that is a child of the running scene.
    kite::Node* topOf(kite::Node* node) const {
        while (node && node->parent() && node->parent() != home_.get()) node = node->parent();
        return node;
    }

    // Removes every child of the running scene that is not in `keep` and not the window's branch.
    void removeAddedExcept(const std::vector<kite::WeakRef<kite::Node>>& keep, kite::Node* window) {
        kite::Node* top = topOf(window);
        std::vector<kite::Node*> remove;
        for (kite::Node* c : home_.get()->children()) {
            const bool kept = std::any_of(keep.begin(), keep.end(),
                                          [c](const kite::WeakRef<kite::Node>& k) { return k.get() == c; });
            if (c != top && !kept) remove.push_back(c);
        }
        for (kite::Node* c : remove) c->removeFromParent(true);
    }

    // Waits (a frame now and then, for the I/O threads) until the count is back at `count`; up to 5 s,
    // as a late answer on a loaded machine still has to arrive and let its window go.
    bool settlesAt(long count) {
        for (int i = 0; i < 500; ++i) {
            kite::AutoreleasePool::drain();
            if (kite::Object::liveCount() == count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            step();
        }
        kite::AutoreleasePool::drain();
        return kite::Object::liveCount() == count;
    }

    LoopbackGameServer server_;
    kite::RefPtr<kite::Scene> home_;  // the scene the rows run on
    QX_ClientSocket* socket_ = nullptr;
    size_t requests_ = 0;  // requests queued by any client, counted on the main thread
    std::vector<unsigned short> replies_;  // ids of the replies handed to their owners
    std::unique_ptr<qxtest::TempDirs> dirs_;
};

TEST_P(WindowSmoke, BuildsPressesAndLetsGo) {
    const smoke::Row& row = *GetParam();
    runRow(row);  // warms the singletons and caches the window uses
    if (HasFailure()) return;
    kite::AutoreleasePool::drain();
    const std::vector<unsigned short> firstReplies = replies_;
    EXPECT_EQ(idList(row.repliesEachRun), idList(expectedOf(row, firstReplies)))
        << row.label() << ": the first run's window did not get the replies it asked for";
    replies_.clear();
    const long before = kite::Object::liveCount();
    runRow(row);
    EXPECT_EQ(idList(row.repliesEachRun), idList(expectedOf(row, replies_)))
        << row.label() << ": the second run's window did not get the replies it asked for";
    // A reply of the first run that came in the second would have taken it down another path.
    EXPECT_EQ(idList(firstReplies), idList(replies_)) << row.label() << ": the two runs got different replies";
    EXPECT_TRUE(settlesAt(before)) << row.label() << ": " << (kite::Object::liveCount() - before)
                                   << " objects made by the window are still alive";
    if (!row.endsTheLink) {
        EXPECT_TRUE(socket_->isConnected()) << row.label() << ": the link to the game server went down";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowSmoke, ::testing::ValuesIn(smoke::rows()), testName);

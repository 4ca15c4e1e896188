// The chat window over 50 world lines: opened (every line laid out, its name
// and text as mark-up, the time separators), then one more line pushed into
// the list and laid out again; against a scroll view of 50 lines built by code
// from the same engine classes (a node holding a bubble, a head and the two
// rich texts of the same mark-up), then one more such line. Declared-layout
// mode: the windows' layouts are built from their declarations.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_ChatData.h"
#include "QX_ChatDataMgr.h"
#include "QX_LayerChatList.h"
#include "QX_NodeChatInformation.h"
#include "RichText.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/ScrollView.h"

namespace {

constexpr int kLines = 50;

kite::RefPtr<QX_ChatData> line(int i) {
    kite::RefPtr<QX_ChatData> l = QX_ChatData::create();
    l->setChannelType(1);
    l->setRoleID(100 + i);
    l->m_strRoleName = "训练师" + std::to_string(i);
    l->m_strMessage = "大家好，今天一起去打副本吧 " + std::to_string(i);
    l->setTime(1000 + i * 200);
    return l;
}

struct Setup {
    // Runs once for each benchmark function, since each keeps its own static Setup, and so either
    // can run alone under a filter. The layout mode is set before any window is created, as it
    // decides how their layouts are built.
    Setup() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_chat_window_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        const std::string base = std::string(made) + "/";
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
    }
};

void fill() {
    QX_ChatDataMgr* mgr = QX_ChatDataMgr::getInstance();
    // Emptied first, because each pass of BM_ChatWindow adds a 51st line; without this the list
    // would grow from pass to pass.
    mgr->getTalkWorldArray().clear();
    // The temporary handle from line() is gone at the end of the statement, so the manager has to
    // hold its own reference to the message.
    for (int i = 0; i < kLines; ++i) mgr->insertMessage(1, line(i).get());
}

void BM_ChatWindow(benchmark::State& state) {
    static Setup setup;
    for (auto _ : state) {
        // Refilling the list and making the extra line stay outside the timing; only opening the
        // window, the push and the second layout are measured.
        state.PauseTiming();
        fill();
        kite::RefPtr<QX_ChatData> extra = line(kLines);
        state.ResumeTiming();
        kite::RefPtr<QX_LayerChatList> list = QX_LayerChatList::create();
        QX_ChatDataMgr::getInstance()->insertMessage(1, extra.get());
        list->resetChatNodes();
        benchmark::DoNotOptimize(list->cachedNodeCount());
        state.PauseTiming();
        // Dropped by hand while the clock is stopped; otherwise the window would be released at
        // the closing brace, after timing has resumed. The drain comes afterwards so that it also
        // takes whatever the teardown leaves in the pool.
        list = nullptr;
        kite::AutoreleasePool::drain();
        state.ResumeTiming();
    }
}

// Returns a bare pointer; callers put the node into the container at once, ahead of the drain that
// ends the pass.
kite::Node* plainLine(const QX_ChatData& l) {
    kite::Node* node = kite::Node::create();
    node->setContentSize(kite::Size(600, 100));
    node->addChild(kite::NineSliceSprite::create());
    node->addChild(kite::Sprite::create());
    const std::string names = "[color=91f96e]" + l.m_strRoleName + "[/color]";
    node->addChild(RichText::create(names.c_str(), 24, kite::Size(0, 0), RichText::kAlignLeft, RichText::kAlignTop));
    const std::string body = "[color=613a1d]" + l.m_strMessage + "[/color]";
    node->addChild(RichText::create(body.c_str(), 24, kite::Size(340, 0), RichText::kAlignLeft, RichText::kAlignTop));
    return node;
}

void BM_PlainScrollLines(benchmark::State& state) {
    static Setup setup;
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        kite::RefPtr<QX_ChatData> extra = line(kLines);
        state.ResumeTiming();
        kite::RefPtr<kite::ScrollView> view = kite::ScrollView::create(kite::Size(600, 600), nullptr);
        float y = 0;
        for (const auto& l : QX_ChatDataMgr::getInstance()->getTalkWorldArray()) {
            kite::Node* node = plainLine(*l);
            // y is raised before use: the first line sits at 105 and the fiftieth at 5250.
            node->setPosition(300, y += 105);
            view->container()->addChild(node);
        }
        // The extra line is built straight from its data and never enters the manager's list. y
        // still stands at the fiftieth line, so y + 105 = 5355 is both this line's position and
        // the content height set below.
        kite::Node* node = plainLine(*extra);
        node->setPosition(300, y + 105);
        view->container()->addChild(node);
        view->setContentSize(kite::Size(600, y + 105));
        benchmark::DoNotOptimize(view->container()->children().size());
        state.PauseTiming();
        view = nullptr;
        kite::AutoreleasePool::drain();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_ChatWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainScrollLines)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("chat window of 50 lines laid out, then one more / a scroll view of 50 plain lines, then one more",
               "BM_ChatWindow", "BM_PlainScrollLines", 4.0);

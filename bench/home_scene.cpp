// The home scene built with all its entrances (the bar's 6, the home window's
// 18) and the publisher buttons, then one level push redrawn by the home
// window, beside the layout reader reading the same 26 layouts alone (from the
// same declarations, without owners).
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "QX_FunctionMgr.h"
#include "QX_LayerCommand.h"
#include "QX_LayerHome.h"
#include "QX_SceneMain.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"

namespace {

struct Setup {
    Setup() {
        kite::setLogSilenced(true);
        std::string root = __FILE__;
        root = root.substr(0, root.rfind('/'));
        root = root.substr(0, root.rfind('/') + 1);  // the source tree, with the shipped config/
        kite::FileSystem::getInstance()->setResourceRoot(root);
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
};
const Setup setup;

void BM_HomeSceneWithEntrances(benchmark::State& state) {
    for (auto _ : state) {
        kite::RefPtr<kite::Scene> scene(QX_SceneMain::scene());
        QX_SceneMain* home = dynamic_cast<QX_SceneMain*>(scene->childByTag(101));
        QX_LayerHome* window = dynamic_cast<QX_LayerHome*>(home->getMainHolder()->children().front());
        window->onMsgDeliver(QX_LayerHome::kLevelPushId, nullptr);  // one level push: every entrance redrawn
        benchmark::DoNotOptimize(window);
        scene->removeAllChildren(true);
        scene = nullptr;
        kite::AutoreleasePool::drain();
    }
    QX_FunctionMgr::destroyInstance();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_HomeSceneWithEntrances);

// The documents the home scene reads: the bar, the home window, and one per entrance.
std::vector<kite::LayoutDocument> sceneDocuments() {
    std::vector<kite::LayoutDocument> docs;
    kite::RefPtr<kite::Scene> scene(QX_SceneMain::scene());
    QX_LayerCommand* bar = dynamic_cast<QX_LayerCommand*>(scene->childByTag(107));
    QX_SceneMain* home = dynamic_cast<QX_SceneMain*>(scene->childByTag(101));
    QX_LayerHome* window = dynamic_cast<QX_LayerHome*>(home->getMainHolder()->children().front());
    docs.push_back(bar->layoutDeclaration()->toDocument());
    docs.push_back(window->layoutDeclaration()->toDocument());
    std::vector<kite::Node*> holders = {bar->node_home.get(), bar->node_friend.get(), bar->node_formation.get(),
                                        bar->node_activaty.get(), bar->node_adventure.get(), bar->node_absolved.get()};
    for (const QX_LayerHome::Place& place : QX_LayerHome::places()) holders.push_back((window->*place.holder).get());
    for (kite::Node* holder : holders) {
        if (holder->children().empty()) continue;
        if (auto* source = dynamic_cast<kite::LayoutDeclarationSource*>(holder->children().front()))
            docs.push_back(source->layoutDeclaration()->toDocument());
    }
    scene->removeAllChildren(true);
    scene = nullptr;
    QX_FunctionMgr::destroyInstance();
    kite::AutoreleasePool::drain();
    return docs;
}

void BM_LayoutReaderSameLayouts(benchmark::State& state) {
    const std::vector<kite::LayoutDocument> docs = sceneDocuments();
    state.counters["layouts"] = static_cast<double>(docs.size());
    for (auto _ : state) {
        std::vector<kite::RefPtr<kite::Node>> roots;
        for (const kite::LayoutDocument& doc : docs) {
            kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
            roots.emplace_back(reader->readNodeGraphFromDocument(doc, nullptr));
        }
        benchmark::DoNotOptimize(roots.data());
        roots.clear();
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_LayoutReaderSameLayouts);

}  // namespace

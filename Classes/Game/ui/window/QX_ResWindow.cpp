/*
 * Moves windows through a stack built from two links: a retained logic parent that leads back and
 * a weak sub-layer that leads forward. Pushing, popping and replacing update these links around
 * one change to the node tree. Layout binding decides the redraw path: once a tutorial member is
 * bound, dirty() only sets a flag and tick(), scheduled by onEnter, does the redraw. The
 * destructor unhooks the window and, when replaceLayer asked for it, winds up the chain of logic
 * parents.
 */
#include "QX_ResWindow.h"

#include <set>

#include "NSGameHelperNodes.h"
#include "QX_BaseHooks.h"
#include "QX_Log.h"
#include "QX_TutorialGuide.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {

const char kRootCannotReplace[] = "error: rootNode can't replace!";

}  // namespace

QX_ResWindow::QX_ResWindow() = default;

QX_ResWindow::~QX_ResWindow() {
    // The first two calls walk logicParent_, so they must run before it is reset below.
    if (releaseChain_) releaseLogicParentAndSubLayer(this);
    releaseSubLayerPtr(this);
    releaseWnd_.reset();
    tutorialMembers_.clear();
    logicParent_.reset();
    subLayer_.reset();
}

bool QX_ResWindow::init() { return kite::Layer::init(); }

// ---- Redraw

void QX_ResWindow::dirty() {
    if (hasTutorialMembers_) {
        redrawRequested_ = true;
        return;
    }
    onResetWnd();
}

void QX_ResWindow::onResetWnd() {}

bool QX_ResWindow::canResetWnd() { return true; }

void QX_ResWindow::tick(float) {
    onCheckTutorial();
    if (redrawRequested_) {
        // Cleared before the redraw, so a dirty() made inside onResetWnd sets it again and gets
        // its own redraw on the next tick.
        redrawRequested_ = false;
        onResetWnd();
    }
}

// ---- Tutorial

bool QX_ResWindow::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target != this || memberName == nullptr || node == nullptr) return false;
    if (!NSGameHelper::isTutorialMember(memberName)) return false;
    node->setZOrder(kTutorialMemberZ);
    tutorialMembers_.emplace_back(node);
    hasTutorialMembers_ = true;
    return true;
}

void QX_ResWindow::onCheckTutorial() {
    if (tutorialMembers_.empty()) return;
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    if (scene == nullptr || scene->childByTag(kHomeLayerTag) == nullptr) return;
    // Raising a layer may run code that switches scenes; this reference keeps the scene valid for
    // the later addChild calls.
    kite::RefPtr<kite::Scene> holdScene(scene);
    QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide();
    if (tutorial == nullptr) return;
    // A copy: raising a layer may run code that binds or drops members.
    const std::vector<kite::RefPtr<kite::Node>> members = tutorialMembers_;
    for (const kite::RefPtr<kite::Node>& member : members) {
        if (!tutorial->canTrigpetByTagID(member->tag())) continue;
        const int skip = tutorial->GataOpenSkip();
        // The count is read once, before any step completes: 3 means exactly three completions,
        // and no overlay is raised for this member.
        if (skip > 0) {
            for (int i = 0; i < skip; ++i) tutorial->trigpetComplete();
            continue;
        }
        // The dialogue box or the pointer layer, by the current step's type; none without a step.
        kite::Node* layer = QX_BaseHooks::tutorialStepLayer(member.get());
        if (layer == nullptr) continue;
        layer->setTag(member->tag());
        scene->addChild(layer, kTutorialLayerZ);
        tutorial->setHasTutorialDilog(true);
    }
}

// ---- Layer overrides

bool QX_ResWindow::touchBegan(kite::Touch*) { return true; }

void QX_ResWindow::onEnter() {
    kite::Layer::onEnter();
    // Members must be bound before the window enters: without them no tick is scheduled here, and
    // a flag set by dirty() would wait for the next entry.
    if (hasTutorialMembers_) {
        onCheckTutorial();
        schedule(KITE_TICK(QX_ResWindow::tick));
    }
    setTouchMode(kite::TouchMode::AllAtOnce);
}

void QX_ResWindow::onExit() { kite::Layer::onExit(); }

// ---- Layout

kite::Node* QX_ResWindow::loadResource(const char* file) {
    if (file == nullptr) {
        QX_LOG("QX_ResWindow::loadResource: no layout file");
        return nullptr;
    }
    return kite::LayoutReader::readLayout(file, this);
}

// ---- Window stack

void QX_ResWindow::showHeaderFor(const QX_ResWindow* window) {
    QX_BaseHooks::showRoleHeader(window->getShowRoleInfoPanel());
}

void QX_ResWindow::setLogicParent(QX_ResWindow* window) {
    // A window that retained itself would never be freed. Null is accepted and clears both
    // references.
    if (window == this) {
        QX_LOG("QX_ResWindow::setLogicParent: a window cannot be its own logic parent");
        return;
    }
    logicParent_ = window;
    releaseWnd_ = window;
}

QX_ResWindow* QX_ResWindow::getLogicParent() {
    if (logicParent_) return logicParent_.get();
    if (QX_ResWindow* parentWindow = dynamic_cast<QX_ResWindow*>(parent())) return parentWindow;
    QX_LOG("error: the window has no logic parent!");
    return nullptr;
}

void QX_ResWindow::releaseSubLayerPtr(QX_ResWindow* window) {
    if (window == nullptr) return;
    if (QX_ResWindow* logic = window->logicParent_.get()) {
        // Compared first, because the link may already name a successor, which must stay.
        if (logic->getSubLayer() == window) logic->subLayer_.reset();
    }
    if (QX_ResWindow* parentWindow = dynamic_cast<QX_ResWindow*>(window->parent())) {
        if (parentWindow->getSubLayer() == window) parentWindow->subLayer_.reset();
    }
}

void QX_ResWindow::releaseLogicParentAndSubLayer(QX_ResWindow* window) {
    std::set<QX_ResWindow*> seen;
    releaseChainOf(window, &seen);
}

void QX_ResWindow::releaseChainOf(QX_ResWindow* window, std::set<QX_ResWindow*>* seen) {
    // The shared set ends the walk at a window met before, so links that form a loop cannot
    // recurse forever.
    if (window == nullptr || !seen->insert(window).second) return;
    releaseChainOf(window->getSubLayer(), seen);
    // With C over B over A, releasing C visits B, then A. Each step reads the ancestor's own
    // logicParent_, which cleanup must therefore leave in place.
    for (QX_ResWindow* ancestor = window->logicParent_.get(); ancestor != nullptr && seen->insert(ancestor).second;
         ancestor = ancestor->logicParent_.get()) {
        if (!ancestor->releaseWnd_) ancestor->releaseWnd_ = ancestor->logicParent_;
        ancestor->onCleanup();
    }
}

void QX_ResWindow::pushWindow(QX_ResWindow* window, bool replace) {
    if (window == nullptr || window == this) {
        QX_LOG("QX_ResWindow::pushWindow: no window to push");
        return;
    }
    if (window->parent() != nullptr) {
        QX_LOG("QX_ResWindow::pushWindow: the window is already shown elsewhere");
        return;
    }
    kite::RefPtr<QX_ResWindow> self(this);  // called directly; replacing takes this window from its holder
    kite::RefPtr<QX_ResWindow> pushed(window);
    if (!replace) {
        subLayer_ = window;
        addChild(window, 0);
    } else {
        kite::Node* holder = parent();
        if (holder == nullptr) {
            QX_LOG("%s", kRootCannotReplace);
        } else {
            // Must come before replaceChild: the new window's reference keeps this one alive after
            // its holder drops it and the local reference ends.
            window->setLogicParent(this);
            // False leaves out the cleanup, since popWindow may bring this window back.
            holder->replaceChild(this, window, false);
            if (QX_ResWindow* holderWindow = dynamic_cast<QX_ResWindow*>(holder)) holderWindow->setSubLayer(window);
        }
    }
    showHeaderFor(window);
}

void QX_ResWindow::popWindow(bool redraw) {
    kite::RefPtr<QX_ResWindow> self(this);  // called directly; leaving removes this window from its holder
    kite::Node* holder = parent();
    QX_ResWindow* holderWindow = dynamic_cast<QX_ResWindow*>(holder);
    if (logicParent_) {
        kite::RefPtr<QX_ResWindow> back = logicParent_;
        showHeaderFor(back.get());
        // Without tutorial members the window redraws here, before it is back in the tree; with
        // them it redraws on a tick after it has entered again.
        if (redraw) back->dirty();
        // With C over B over A, popping C leaves C with B as the window to release and A as its
        // logic parent, while B goes back on screen. The local reference keeps B alive through the
        // exchange.
        releaseWnd_ = back;
        logicParent_ = back->logicParent_;
        if (holder != nullptr) {
            if (back->parent() != nullptr) {
                QX_LOG("QX_ResWindow::popWindow: the logic parent is already shown elsewhere");
            } else {
                // Takes this window's place; this window leaves with cleanup.
                holder->replaceChild(this, back.get(), true);
                if (holderWindow != nullptr) holderWindow->setSubLayer(back.get());
            }
        }
    } else if (holderWindow != nullptr) {
        if (redraw) {
            holderWindow->dirty();
            holderWindow->subLayer_.reset();
        }
        showHeaderFor(holderWindow);
    }
    // By now the holder's sub-layer may name the window brought back, and the comparison inside
    // leaves that link alone. It reads parent(), so it has to precede the removal.
    releaseSubLayerPtr(this);
    removeFromParent(true);
}

void QX_ResWindow::replaceLayer(QX_ResWindow* window, bool releaseChain) {
    releaseChain_ = releaseChain;
    kite::Node* holder = parent();
    if (holder == nullptr) {
        QX_LOG("%s", kRootCannotReplace);
        return;
    }
    if (window == nullptr || window == this || window->parent() != nullptr) {
        QX_LOG("QX_ResWindow::replaceLayer: no window to put in place");
        return;
    }
    kite::RefPtr<QX_ResWindow> self(this);  // called directly; the incoming window takes this one's place
    kite::RefPtr<QX_ResWindow> incoming(window);
    // If B sits over A and C replaces B, C gets A as its logic parent, so popping C shows A. With
    // releaseChain nothing is handed on, and B's destructor winds up the chain instead.
    if (logicParent_ && !releaseChain) {
        window->setLogicParent(logicParent_.get());
        if (!releaseWnd_) releaseWnd_ = logicParent_;
    }
    QX_ResWindow* holderWindow = dynamic_cast<QX_ResWindow*>(holder);
    // Set before releaseSubLayerPtr, which then finds the new window in the holder and leaves it.
    // Both must precede replaceChild, which detaches this window from the holder they look up.
    if (holderWindow != nullptr) holderWindow->setSubLayer(window);
    releaseSubLayerPtr(this);
    holder->replaceChild(this, window, true);
    showHeaderFor(window);
}

void QX_ResWindow::replaceSubLayer(QX_ResWindow* window) {
    QX_ResWindow* current = getSubLayer();
    if (window == nullptr || current == nullptr) return;
    // The sub-layer link is weak, so this reference keeps the outgoing window alive while its own
    // method replaces it.
    kite::RefPtr<QX_ResWindow> hold(current);
    current->replaceLayer(window, false);
}

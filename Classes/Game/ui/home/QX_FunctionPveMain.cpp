/*
 * Builds a scrolling list of feature entrances and runs its opening and closing. init reads the
 * frame, puts a scroll view into it, reads the strip into that view and then fills the holders
 * through the function registry. onClose starts the closing timeline, whose completion callback
 * removes the list from its parent. Touches are only observed: one outside the strip is passed to
 * the home layer, which is asked to close the lists.
 */
#include "QX_FunctionPveMain.h"

#include "CCFunctionInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_Message.h"
#include "QX_SceneMain.h"
#include "kite/input/Touch.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ScrollView.h"

const kite::LayoutDeclaration& QX_FunctionPveMain::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_FunctionPveMain>()
                                                    .member("1", &QX_FunctionPveMain::holder1)
                                                    .member("2", &QX_FunctionPveMain::holder2)
                                                    .member("3", &QX_FunctionPveMain::holder3)
                                                    .member("4", &QX_FunctionPveMain::holder4)
                                                    .member("5", &QX_FunctionPveMain::holder5)
                                                    .member("6", &QX_FunctionPveMain::holder6)
                                                    .member("7", &QX_FunctionPveMain::holder7)
                                                    .member("8", &QX_FunctionPveMain::holder8)
                                                    .member("scrollsize", &QX_FunctionPveMain::scrollsize)
                                                    .member("m_pCommandList", &QX_FunctionPveMain::m_pCommandList)
                                                    .timeline("open", 0.3f)
                                                    .timeline("close", 0.3f)
                                                    .build();
    return decl;
}

QX_FunctionPveMain::QX_FunctionPveMain() = default;

QX_FunctionPveMain::~QX_FunctionPveMain() {
    // The callback points at this object, so it is dropped in case the list is destroyed while
    // "close" still runs.
    if (timelines_) timelines_->clearCompletionCallback();
}

bool QX_FunctionPveMain::init() { return initWithStrip(kStripLayout); }

// Shared by the PvE and PvP lists, which differ in the strip file. A missing frame, list node or
// size node fails the init, but a strip that cannot be read does not: the scroll view then stays
// without it.
bool QX_FunctionPveMain::initWithStrip(const char* stripLayout) {
    if (!QX_ResWindow::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    kite::Node* frame = reader->readNodeGraphFromFile(kFrameLayout, this);
    if (frame == nullptr) return false;
    timelines_ = reader->timelineManager();
    addChild(frame);
    // Both nodes must come from the frame, because the strip is read only later.
    if (!m_pCommandList || !scrollsize) return false;
    kite::ScrollView* scroll = kite::ScrollView::create(m_pCommandList->contentSize());
    if (scroll == nullptr) return false;
    scroll_ = scroll;
    m_pCommandList->addChild(scroll);
    scroll->setDirection(kite::ScrollDirection::Horizontal);
    scroll->setTouchPriority(kTouchPriority);
    kite::RefPtr<kite::LayoutReader> stripReader = kite::LayoutReader::create();
    if (kite::Node* strip = stripReader->readNodeGraphFromFile(stripLayout, this)) {
        scroll->setContainer(strip);
        // The strip takes the size of scrollsize, the node that closesAt also measures against.
        strip->setContentSize(scrollsize->contentSize());
        strip->setPosition(0, 0);
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // Runs after both layouts are read, so the holders they bind are in place. The call is virtual
    // and made from init, not the constructor, so a subclass's override is the one that runs.
    initFunctions();
    return true;
}

void QX_FunctionPveMain::placeEntrance(int holderIndex, int type) {
    kite::Node* node = holder(holderIndex);
    // Tests that the registry is alive before asking for its instance.
    if (node == nullptr || !QX_FunctionMgr::isAlive()) return;
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(type, &function)) return;
    // The holder is emptied only once the type is known, so an unknown type leaves its children
    // alone. It stays empty if no entrance can be built.
    node->removeAllChildren(true);
    if (NSGameFunction::CCFunctionWnd* entry = function->createEntryDialog()) node->addChild(entry);
}

bool QX_FunctionPveMain::initFunctions() {
    placeEntrance(1, 303);
    placeEntrance(2, 304);
    return true;
}

// Indices start at 1 to match the layout names: 3 reads holders[2], while 0 and 9 give null. A
// holder that no layout bound is null too, so callers must check.
kite::Node* QX_FunctionPveMain::holder(int index) const {
    const kite::RefPtr<kite::Node>* holders[] = {&holder1, &holder2, &holder3, &holder4,
                                                 &holder5, &holder6, &holder7, &holder8};
    if (index < 1 || index > 8) return nullptr;
    return holders[index - 1]->get();
}

void QX_FunctionPveMain::onResetWnd() {
    for (int i = 0; i < 8; ++i) {
        kite::Node* node = holder(i + 1);
        if (node == nullptr) continue;
        // The cast skips children that are not windows.
        if (QX_ResWindow* window = dynamic_cast<QX_ResWindow*>(node->childByTag(i))) window->onResetWnd();
    }
}

void QX_FunctionPveMain::onExit() {
    QX_ResWindow::onExit();
    if (timelines_) timelines_->clearCompletionCallback();
}

void QX_FunctionPveMain::onOpen() {
    if (timelines_) {
        // The callback is set on the manager and not on one timeline, so one left by onClose could
        // fire after "open" and remove the list just opened.
        timelines_->clearCompletionCallback();
        timelines_->runSequence("open");
    }
    QX_Message::sharedQX_Message()->removeALLMessage();
}

void QX_FunctionPveMain::onClose() {
    if (timelines_) {
        // Set before the timeline starts, so that its completion finds the callback in place.
        timelines_->setCompletionCallback(this, KITE_CALL(QX_FunctionPveMain::onCloseComplete));
        timelines_->runSequence("close");
    }
    QX_Message::sharedQX_Message()->showMessage(kCloseBlockSeconds);
}

void QX_FunctionPveMain::onCloseComplete() {
    if (timelines_) timelines_->clearCompletionCallback();
    QX_Message::sharedQX_Message()->removeALLMessage();
    // Must stay last: leaving the parent may free this object, and members must not be touched
    // afterwards.
    removeFromParent(true);
}

void QX_FunctionPveMain::registerTouch() {
    kite::Director::getInstance()->touchDispatcher()->addOneByOne(this, kTouchPriority, false);
    setTouchRegistered(true);
}

// Points on the border count as inside. With a strip of 600 by 100, local (-5, 50) and (300, 120)
// close the lists, while (300, -10) below it does not.
bool QX_FunctionPveMain::closesAt(const kite::Point& world) const {
    if (!scrollsize) return false;
    const kite::Point p = scrollsize->toNodeSpace(world);
    const kite::Size size = scrollsize->contentSize();
    return p.x < 0 || p.x > size.width || p.y > size.height;
}

bool QX_FunctionPveMain::touchBegan(kite::Touch* touch) {
    if (closesAt(touch->location())) {
        // The director, the running scene or the home layer may be absent, for instance in another
        // scene; the touch then closes nothing.
        kite::Director* director = kite::Director::existing();
        kite::Scene* scene = director ? director->runningScene() : nullptr;
        if (QX_SceneMain* home = scene ? dynamic_cast<QX_SceneMain*>(scene->childByTag(QX_ResWindow::kHomeLayerTag))
                                       : nullptr)
            home->onCloseCommander();
    }
    return false;  // never claimed: the touch still reaches the buttons beneath
}

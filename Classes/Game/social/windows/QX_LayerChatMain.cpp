/*
 * Runs a floating button that can be dragged about and that opens the chat window when clicked. A
 * touch is claimed in touchBegan, shifts the root node in touchMoved and counts as a click in
 * touchEnded unless moved_ was set on the way. The pulse hangs on newLine_: a pushed line sets it,
 * a click clears it, and onResetWnd turns it into one of two timelines. Whoever changes newLine_
 * must call onResetWnd afterwards, or the picture stays as it was.
 */
#include "QX_LayerChatMain.h"

#include <cmath>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ChatDataMgr.h"
#include "QX_LayerChatList.h"
#include "QX_MsgBuffer.h"
#include "SocketResponse.h"
#include "kite/base/Singletons.h"
#include "kite/input/Touch.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/Menu.h"

namespace {
// The table is allocated once and not deleted here; the reset hook only empties it, so the pointer
// the hook captured stays valid.
std::map<std::string, bool>& wishes() {
    static std::map<std::string, bool>* table = [] {
        auto* t = new std::map<std::string, bool>();
        kite::Singletons::registerReset("QX_LayerChatMain", [t] { t->clear(); });
        return t;
    }();
    return *table;
}

kite::Scene* runningScene() {
    kite::Director* director = kite::Director::existing();
    return director ? director->runningScene() : nullptr;
}
}  // namespace

void QX_LayerChatMain::SetChatMainVisible(bool visible, const char* key) {
    // A null key is filed under the empty name, so callers without a key share one entry. The wish
    // is stored before the scene is looked up and so is kept even when no scene runs.
    wishes()[key ? key : ""] = visible;
    kite::Scene* scene = runningScene();
    if (scene == nullptr) return;
    // The latest call wins, without a look at the other wishes: if window A asks for false and B
    // then for true, the layer is shown while A's entry still says false.
    NSGameHelper::setShown(scene->childByTag(kTag), visible);
}

bool QX_LayerChatMain::getChatMainWish(const std::string& key) {
    auto it = wishes().find(key);
    return it == wishes().end() ? true : it->second;
}

// The two timeline names must match the strings onResetWnd passes to runSequence.
const kite::LayoutDeclaration& QX_LayerChatMain::declaration() {
    typedef QX_LayerChatMain L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pSprite", &L::m_pSprite)
                                                 .size(100, 100)
                                                 .timeline("active", 1.0f)
                                                 .timeline("noactive", 0.5f)
                                                 .build();
    return d;
}

bool QX_LayerChatMain::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    // A menu bound as "scroller" must not swallow touches, so that they can also reach other
    // receivers, such as this layer's drag handling.
    if (target == this && memberName != nullptr && std::string(memberName) == "scroller") {
        if (auto* menu = dynamic_cast<kite::Menu*>(node)) menu->setSwallowsTouches(false);
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

bool QX_LayerChatMain::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = NSGameHelper::addLayoutWithTimelines(this, kLayout, timelines_);
    if (root == nullptr) return false;
    root_ = root;
    setTouchMode(kite::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    kite::Director* director = kite::Director::existing();
    screen_ = director ? director->winSize() : kite::Size();
    // The fractions apply to the window size: 960 by 640 gives (864, 128). Without a director the
    // size is zero and the root sits at the origin.
    root_->setPosition(0.9f * screen_.width, 0.2f * screen_.height);
    // Replies start only once the layout stands, so a failed init subscribes to nothing.
    replies_.start();
    onResetWnd();
    return true;
}

bool QX_LayerChatMain::touchBegan(kite::Touch* touch) {
    if (touch == nullptr || !m_pSprite) return false;
    kite::Scene* scene = runningScene();
    if (scene != nullptr && scene->childByTag(QX_LayerChatList::kTag) != nullptr) return false;
    if (!isVisible()) return false;
    if (kite::Node* parent = this->parent()) {
        for (kite::Node* sibling : parent->children()) {
            // Only a strictly higher z blocks the touch, and only z 20 itself is exempt: with the
            // button at z 2, a sibling at 2 or 20 lets the touch pass, one at 3 or 21 refuses it.
            if (sibling == this || sibling->zOrder() == kMessageBoxZ) continue;
            if (sibling->zOrder() > zOrder()) return false;
        }
    }
    const kite::Point p = m_pSprite->toNodeSpace(touch->location());
    const kite::Size s = m_pSprite->contentSize();
    if (!(p.x > 0 && p.x < s.width && p.y > 0 && p.y < s.height)) return false;
    // Cleared only for an accepted touch, so touchEnded judges the current drag and not the one
    // before.
    moved_ = false;
    return true;
}

void QX_LayerChatMain::touchMoved(kite::Touch* touch) {
    if (touch == nullptr || !root_) return;
    const kite::Point delta = touch->delta();
    root_->setPosition(root_->position().x + delta.x, root_->position().y + delta.y);
    // The slop is compared with each step, axis by axis: a step of (3, 3) leaves moved_ as it is,
    // a step of (4, 0) sets it until the next touch begins.
    if (std::fabs(delta.x) > kClickSlop || std::fabs(delta.y) > kClickSlop) moved_ = true;
}

void QX_LayerChatMain::touchEnded(kite::Touch*) {
    if (moved_) return;
    openChat();
}

void QX_LayerChatMain::openChat() {
    kite::SettingsStore::getInstance()->setBoolForKey("autoGoDiscovery", false);
    // Must come before onResetWnd, which picks the timeline by this flag.
    newLine_ = false;
    onResetWnd();
    kite::Scene* scene = runningScene();
    QX_LayerChatList* list = QX_LayerChatList::create();
    // This tag is what touchBegan and onMsgRecv look for to tell that a chat window is open.
    if (scene != nullptr && list != nullptr) scene->addChild(list, QX_LayerChatList::kZ, QX_LayerChatList::kTag);
    NSGameHelper::playSoundEntry(kEntrySound);
}

void QX_LayerChatMain::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id) || id != QX_ChatDataMgr::kTalkPush) return;
    kite::Scene* scene = runningScene();
    if (scene != nullptr && scene->childByTag(QX_LayerChatList::kTag) != nullptr) return;
    newLine_ = true;
    onResetWnd();
}

// Closes the loop of the pulse: while newLine_ stays true, the end of "active" starts it again.
void QX_LayerChatMain::onTimelineEnd(const std::string&) { onResetWnd(); }

void QX_LayerChatMain::onResetWnd() {
    if (!timelines_) return;
    if (newLine_) {
        // The timeline manager keeps this callback and the layer keeps the manager, so a strong
        // reference here would form a cycle and neither would be freed.
        kite::WeakRef<QX_LayerChatMain> self(this);
        timelines_->setCompletionFunction([self](const std::string& name) {
            if (QX_LayerChatMain* me = self.get()) me->onTimelineEnd(name);
        });
        timelines_->runSequence("active");
    } else {
        // Without this, the end of "noactive" would come back through onTimelineEnd and replay it
        // without end.
        timelines_->clearCompletionCallback();
        timelines_->runSequence("noactive");
    }
}

void QX_LayerChatMain::onEnter() {
    QX_ResWindow::onEnter();
    // The base window takes touches all at once on entering; the button takes them one by one.
    setTouchMode(kite::TouchMode::OneByOne);
}

void QX_LayerChatMain::onExit() {
    // Stops a timeline that ends after the exit from starting the next round.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}

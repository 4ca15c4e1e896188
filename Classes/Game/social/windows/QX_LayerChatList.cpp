/*
 * Runs the chat window: it draws the lines QX_ChatDataMgr holds for the current tab and sends the
 * player's world lines. channel_ (1 world, 2 private) decides what onResetWnd shows, whether a
 * send is refused and which cached rows a redraw may drop. A sent line is not shown at once:
 * onCommitClicked parks it in lastSent_, and the accepting reply makes addOwnLine insert it. The
 * manager has to exist before this window registers for replies, because the 12603 branch only
 * redraws what the manager has stored.
 */
#include "QX_LayerChatList.h"

#include <set>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ActivatyRestrict.h"
#include "QX_ClientSocket.h"
#include "QX_DirtyWordsCheck.h"
#include "QX_FunctionConfigure.h"
#include "QX_GuardedText.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerEqCompare.h"
#include "QX_LayerFriend.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeChatInformation.h"
#include "QX_NodeChatTime.h"
#include "QX_RoleData.h"
#include "QX_TeamCompareDetail.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"

// The private target is static, so it outlives the window: the next window's init shows the name
// again, and own private lines are stamped with both values.
unsigned int QX_LayerChatList::m_nPrivateChatRoleID = 0;
std::string QX_LayerChatList::m_strPrivateChatRoleName;

namespace {
// Server clock in seconds, or 0 while there is no socket.
long long serverNow() {
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    return socket ? static_cast<long long>(socket->getServerTime()) : 0;
}
}  // namespace

// Built once, on the first call. Members and handlers are bound by these strings, so renaming one
// here without the layout breaks its binding.
const kite::LayoutDeclaration& QX_LayerChatList::declaration() {
    typedef QX_LayerChatList L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pNodeChat", &L::m_pNodeChat)
                                                 .size(600, 600)
                                                 .member("m_pMenuItem", &L::m_pMenuItem)
                                                 .on("onSendTouch")
                                                 .member("SendButton", &L::SendButton)
                                                 .on("onCommitClicked")
                                                 .member("node_feedback", &L::node_feedback)
                                                 .member("m_pPrivateNode", &L::m_pPrivateNode)
                                                 .member("m_pTargetName", &L::m_pTargetName)
                                                 .member("m_pNodeNewPersonMsg", &L::m_pNodeNewPersonMsg)
                                                 .member("m_pNodeNewWorldMsg", &L::m_pNodeNewWorldMsg)
                                                 .member("m_pPrivateBtn", &L::m_pPrivateBtn)
                                                 .on("onChannelPrivateClicked")
                                                 .member("m_pWorldBtn", &L::m_pWorldBtn)
                                                 .on("onChannelWorldClicked")
                                                 .member("m_pNodeEdit", &L::m_pNodeEdit)
                                                 .menuHandler("onSendTouch", &L::onSendTouch)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .menuHandler("onChannelWorldClicked", &L::onChannelWorldClicked)
                                                 .menuHandler("onChannelPrivateClicked", &L::onChannelPrivateClicked)
                                                 .controlHandler("onCommitClicked", &L::onCommitClicked)
                                                 .controlHandler("onGogClicked", &L::onGogClicked)
                                                 .controlHandler("onFriendClicked", &L::onFriendClicked)
                                                 .build();
    return d;
}

// Tied to construction and destruction rather than to entering the scene, so the header menu is
// given back even when init fails and the window is never shown.
QX_LayerChatList::QX_LayerChatList() { QX_LayerRoleInfoHeader::setMenuEnable(false, kName); }

QX_LayerChatList::~QX_LayerChatList() { QX_LayerRoleInfoHeader::setMenuEnable(true, kName); }

bool QX_LayerChatList::init() {
    if (!QX_ResWindow::init()) return false;
    QX_ChatDataMgr* mgr = QX_ChatDataMgr::getInstance();  // its replies are read before the window's
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pPrivateBtn) m_pPrivateBtn->setPressScaling(false);
    if (m_pWorldBtn) m_pWorldBtn->setPressScaling(false);
    // Done before the scroll view is created, because the view takes its size from this node.
    NSGameHelper::adjustScrollNode(m_pNodeChat.get());
    if (m_pNodeChat) {
        view_ = kite::ScrollView::create(m_pNodeChat->contentSize(), nullptr);
        if (view_) {
            view_->setDirection(kite::ScrollDirection::Vertical);
            m_pNodeChat->addChild(view_.get());
        }
    }
    initEdit(m_pNodeEdit.get());
    // Both halves of the stored target are needed; an id without a name, or a name without an id,
    // leaves the label empty.
    const bool target = m_nPrivateChatRoleID != 0 && !m_strPrivateChatRoleName.empty();
    NSGameHelper::setText(m_pTargetName.get(), target ? m_strPrivateChatRoleName : std::string());
    NSGameHelper::setShown(m_pNodeNewWorldMsg, mgr->m_bNewWorldMessage);
    NSGameHelper::setShown(m_pNodeNewPersonMsg, mgr->m_bNewPersonMessage);
    replies_.start();
    // Comes last because it needs the scroll view, the edit box and the unread marks in place; it
    // draws the first lines and sets the send button.
    onResetWnd();
    return true;
}

// Creates the window, moves it to the private tab and only then adds it to the scene. Returns null
// when the window can't be created or no scene is running; in the second case the stored private
// target has already been replaced.
QX_LayerChatList* QX_LayerChatList::PersonChatSence(unsigned int roleId, const char* name) {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    QX_LayerChatList* list = create();
    if (list == nullptr) return nullptr;
    list->personChat(static_cast<int>(roleId), name, true);
    if (scene == nullptr) {
        QX_LOG("chat: no running scene for the private chat window");
        return nullptr;
    }
    scene->addChild(list, kZ, kTag);
    return list;
}

// Sets the target on the label and in the static fields. A null name counts as an empty one. With
// switchTab false the current tab stays as it is and only the target changes.
void QX_LayerChatList::personChat(int roleId, const char* name, bool switchTab) {
    if (switchTab) onChannelPrivateClicked(nullptr);
    const std::string shown = name ? name : "";
    NSGameHelper::setText(m_pTargetName.get(), shown);
    m_nPrivateChatRoleID = static_cast<unsigned int>(roleId);
    m_strPrivateChatRoleName = shown;
}

void QX_LayerChatList::sendpet_view_other_dtl(unsigned int roleId, unsigned short serverId) {
    // Registered before the request goes out so that the reply can't be missed. Outside this wait
    // the window ignores 10443, so a team asked for elsewhere doesn't open a comparison here.
    detail_.start();
    QX_TeamData::sendpet_view_other_dtl(roleId, serverId);
}

QX_ChatDataMgr::Lines* QX_LayerChatList::getCurrentChatList() {
    return QX_ChatDataMgr::getInstance()->getChatListByType(channel_);
}

// Returns the cached row of a line or builds and caches a new one. A row that could not be built
// is not stored, so the next redraw tries again. Null comes back for a null line or a failed
// build.
QX_NodeChatInformation* QX_LayerChatList::queryItemByData(QX_ChatData* line) {
    if (line == nullptr) return nullptr;
    auto it = nodes_.find(line);
    if (it != nodes_.end()) return it->second.get();
    QX_NodeChatInformation* node = QX_NodeChatInformation::create(line);
    if (node != nullptr) nodes_[line] = node;
    return node;
}

void QX_LayerChatList::onResetWnd() {
    if (m_pNodeEdit) {
        // Switched on first, so that coming from a locked world tab to the private tab makes the
        // box usable again.
        m_pNodeEdit->setTouchEnabled(true);
        if (channel_ == 1 && !QX_FunctionConfigure::getInstance()->getIsRoleOutOfRestrict(kChatRestriction)) {
            m_pNodeEdit->setTouchEnabled(false);
        }
    }
    // The button of the open tab is disabled and the other one enabled, so a tab can't be selected
    // twice in a row.
    NSGameHelper::setEnabled(m_pPrivateBtn, channel_ != 2);
    NSGameHelper::setEnabled(m_pWorldBtn, channel_ == 2);
    if (view_ && m_pNodeChat) {
        kite::Size size = m_pNodeChat->contentSize();
        // The private tab keeps a strip of 70 at the bottom for the private node: an area 600 high
        // leaves a view of 530 that starts at y 70. The world tab uses the full height.
        if (channel_ == 2) {
            size.height -= 70;
            view_->setPosition(0, 70);
        } else {
            view_->setPosition(0, 0);
        }
        view_->setViewSize(size);
    }
    NSGameHelper::setShown(m_pPrivateNode, channel_ == 2);
    resetChatNodes();
    resetStatus();
}

// Rebuilds the list from the bottom up, walking from the newest line to the oldest, with height as
// the top edge reached so far. Two rows 40 and 60 high without a separator get y 45 and then 110,
// each with a gap of 5. Rows come from the cache, while time separators are created anew on every
// redraw.
void QX_LayerChatList::resetChatNodes() {
    if (!view_) return;
    kite::Node* container = view_->container();
    if (container == nullptr) return;
    const float remembered = view_->contentOffset().y;
    // The rows survive this because nodes_ holds its own reference to each of them.
    container->removeAllChildren();
    QX_ChatDataMgr::Lines* lines = getCurrentChatList();
    float height = 0;
    float newest = 0;
    long long previous = serverNow();
    std::set<QX_ChatData*> placed;
    if (lines != nullptr) {
        for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
            QX_ChatData* line = it->get();
            QX_NodeChatInformation* node = queryItemByData(line);
            if (node == nullptr) continue;
            placed.insert(line);
            const kite::Size size = node->getNodeSize();
            node->setPosition(size.width / 2, height + size.height + 5);
            container->addChild(node);
            height += size.height + 5;
            const long long time = static_cast<long long>(line->getTime());
            // previous is the time of the next newer line, or the server clock for the newest one.
            // A difference of 179 seconds adds no separator, 180 does. Since the walk goes
            // upwards, the stamp lands above the line whose time it shows.
            if (previous - time > kSeparatorGap) {
                if (QX_NodeChatTime* stamp = QX_NodeChatTime::create(time)) {
                    const kite::Size s = stamp->getNodeSize();
                    stamp->setPosition(s.width / 2, height + s.height);
                    container->addChild(stamp);
                    height += s.height;
                }
            }
            if (it == lines->rbegin()) newest = size.height + 5;
            previous = time;
        }
    }
    // Drops cached rows whose line has left the current channel's list. Rows of the other channel
    // were not visited in this pass, so being absent from placed says nothing about them and they
    // are kept. erase returns the next element, which keeps the loop valid while it removes.
    for (auto it = nodes_.begin(); it != nodes_.end();) {
        if (it->first->getChannelType() == channel_ && placed.count(it->first) == 0) {
            it = nodes_.erase(it);
        } else {
            ++it;
        }
    }
    const kite::Size view = view_->viewSize();
    view_->setContentSize(kite::Size(view.width, height));
    // Content shorter than the view is lifted so that it starts at the top edge: 110 of content in
    // a view of 600 gets offset 490.
    if (height < view.height) {
        view_->setContentOffset(kite::Point(0, view.height - height), false);
    } else if (remembered == 0) {
        view_->setContentOffset(kite::Point(0, 0), false);
    } else {
        view_->setContentOffset(kite::Point(0, remembered - newest - 5), false);
    }
}

// Dropping unused rows is part of the redraw, so this is a full redraw.
void QX_LayerChatList::removeNodeNotUsed() { resetChatNodes(); }

// Sets the send button from the talk cool-down. While it runs, the button is off and updateStatus
// looks again every second.
void QX_LayerChatList::resetStatus() {
    if (QX_ChatDataMgr::getInstance()->talkCDFinished()) {
        enableTalk();
    } else {
        NSGameHelper::setEnabled(SendButton, false);
        schedule(KITE_TICK(QX_LayerChatList::updateStatus), 1.0f);
    }
}

void QX_LayerChatList::updateStatus(float) {
    QX_ChatDataMgr* mgr = QX_ChatDataMgr::getInstance();
    // The button stays off only while the cool-down is unfinished and the time left is not
    // negative; a negative rest frees it too, so the tick can't go on forever on such a value.
    if (!mgr->talkCDFinished() && mgr->getLeftCDTime() >= 0) {
        NSGameHelper::setEnabled(SendButton, false);
        return;
    }
    enableTalk();
}

// Frees the button and also ends the one-second tick, which has no more work until resetStatus
// schedules it again.
void QX_LayerChatList::enableTalk() {
    NSGameHelper::setEnabled(SendButton, true);
    unschedule(KITE_TICK(QX_LayerChatList::updateStatus));
}

void QX_LayerChatList::initEdit(kite::EditBox* box) {
    if (box == nullptr) return;
    box->setFontColor(kite::Color3B(255, 255, 255));
    box->setInputMode(kite::EditBoxInputMode::Any);
    box->setDelegate(this);
}

void QX_LayerChatList::onEnter() {
    QX_ResWindow::onEnter();
    QX_LayerChatMain::SetChatMainVisible(false, kName);
}

void QX_LayerChatList::onExit() {
    // Undone before the base class leaves the scene, in the reverse order of onEnter.
    QX_LayerChatMain::SetChatMainVisible(true, kName);
    QX_ResWindow::onExit();
}

// Writes the cleaned text back, so the player sees the starred words before sending.
// onCommitClicked replaces them again because it reads the box on its own.
void QX_LayerChatList::editBoxEditingDidEnd(kite::EditBox* box) {
    if (box == nullptr) return;
    std::string text = NSGameHelper::withoutSixPerEmSpaces(box->text());
    QX_DirtyWordsCheck::getInstance()->replaceDirtys(&text);
    box->setText(text.c_str());
}

// Sends nothing; it only explains the level lock on the world tab, where onResetWnd has switched
// the edit box off. Without a restriction entry there is no level to name and the touch is
// ignored.
void QX_LayerChatList::onSendTouch(kite::Object*) {
    if (channel_ != 1) return;
    QX_ActivatyRestrict* entry = QX_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(kChatRestriction);
    if (entry != nullptr && !QX_FunctionConfigure::getInstance()->getIsRoleOutOfRestrict(kChatRestriction)) {
        char text[96];
        // The fixed text takes 39 bytes in UTF-8 and an int at most 11 more, so 96 is enough.
        snprintf(text, sizeof text, "训练师%d级才可以使用聊天功能", entry->getRestrictRoleLevel());
        QX_Message::sharedQX_Message()->showMessage(text);
    }
}

void QX_LayerChatList::onCloseClick(kite::Object*) { removeFromParent(); }

void QX_LayerChatList::onChannelWorldClicked(kite::Object*) {
    // The flag in the manager is cleared along with the mark on screen; otherwise the next 12603
    // would show the mark again from the old flag.
    QX_ChatDataMgr::getInstance()->m_bNewWorldMessage = false;
    NSGameHelper::setShown(m_pNodeNewWorldMsg, false);
    channel_ = 1;
    dirty();
}

void QX_LayerChatList::onChannelPrivateClicked(kite::Object*) {
    QX_ChatDataMgr::getInstance()->m_bNewPersonMessage = false;
    NSGameHelper::setShown(m_pNodeNewPersonMsg, false);
    channel_ = 2;
    dirty();
}

void QX_LayerChatList::onCommitClicked(kite::Object*, unsigned int) {
    std::string text = m_pNodeEdit ? m_pNodeEdit->text() : std::string();
    QX_Message* message = QX_Message::sharedQX_Message();
    // Looks at the text as typed, before any word is starred.
    if (!NSGameHelper::safeContentChect(text.c_str())) {
        message->showMessage("内容包含限制字符");
        return;
    }
    QX_DirtyWordsCheck::getInstance()->replaceDirtys(&text);
    // Tested after the replacement, so it judges the text that would really be sent.
    if (text.empty()) {
        message->showMessage("训练师, 不能发送空信息哦！");
        return;
    }
    if (channel_ == 2) {
        message->showMessage("禁止私聊，请到世界聊天频道");
        return;
    }
    QX_RoleData* role = QX_RoleData::getInstance();
    // Either condition is enough. The gold limit is strict: 499999 is refused and 500000 passes,
    // while level 60 itself passes.
    if (role->getGoldPay() > 499999 || role->getLevel() >= 60) {
        // Kept because addOwnLine needs the text when the reply comes, and that handler reads only
        // a code from it. The edit box keeps its text until then, so a refused line can be sent
        // again.
        lastSent_ = text;
        QX_ChatDataMgr::sendtalk_world(1, text.c_str());
    } else {
        message->showMessage("等级60级以上或GM5及以上用户解锁");
    }
}

void QX_LayerChatList::onGogClicked(kite::Object*, unsigned int) {}

void QX_LayerChatList::onFriendClicked(kite::Object*, unsigned int) {
    kite::RefPtr<QX_LayerChatList> keep(this);  // removed below, after the friend window took its place
    if (QX_LayerFriend* friends = QX_LayerFriend::create(true)) {
        NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(friends);
    }
    // Also reached when the friend window could not be created, so the tap closes the chat either
    // way.
    removeFromParent();
}

// Adds the player's own line once the server has accepted it, built from the local role data and
// lastSent_. The edit box is emptied here and not on sending.
void QX_LayerChatList::addOwnLine(unsigned char channel) {
    if (m_pNodeEdit) m_pNodeEdit->setText("");
    QX_RoleData* role = QX_RoleData::getInstance();
    kite::RefPtr<QX_ChatData> line = QX_ChatData::create();
    if (!line) return;
    line->setChannelType(channel);
    line->m_strRoleName = role->getName();
    line->setLocation(NSDataExchange::g_LocationName.get());
    line->m_strMessage = lastSent_;
    line->setTitle(role->getTitle());
    // Server time, the same clock resetChatNodes compares against when it places separators.
    line->setTime(static_cast<unsigned long long>(serverNow()));
    line->setRoleID(static_cast<unsigned int>(role->getUID()));
    line->setIsMale(role->getSex());
    line->setHead(role->getHead());
    if (channel == 2) {
        line->setTargetUID(m_nPrivateChatRoleID);
        line->setRoleTarget(m_strPrivateChatRoleName);
    }
    QX_ChatDataMgr* mgr = QX_ChatDataMgr::getInstance();
    mgr->insertMessage(channel, line.get());
    // A line for the tab that isn't open is only stored; its row is built when that tab is next
    // drawn.
    if (channel_ == channel) {
        resetChatNodes();
        resetStatus();
    }
    // Saved after the insert, so that the manager already holds the new line. World lines are not
    // saved from here.
    if (channel == 2) mgr->savePrivateChat2File();
}

// Reading the reply id first moves the buffer on to the payload, so each branch starts at its own
// data. For a world line only code 1 has an effect; other codes and a cut reply leave the list and
// the typed text alone.
void QX_LayerChatList::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    unsigned char code = 0;
    if (id == QX_ChatDataMgr::kTalkWorld.replyId) {
        if (b->readU8(&code) && code == 1) addOwnLine(1);
    } else if (id == QX_ChatDataMgr::kTalkPush) {
        QX_ChatDataMgr* mgr = QX_ChatDataMgr::getInstance();
        // No payload is read here; the lines and both unread flags come from the manager, which
        // has handled the same reply earlier.
        resetChatNodes();
        NSGameHelper::setShown(m_pNodeNewWorldMsg, mgr->m_bNewWorldMessage);
        NSGameHelper::setShown(m_pNodeNewPersonMsg, mgr->m_bNewPersonMessage);
    } else if (id == QX_ChatDataMgr::kTalkPerson.replyId) {
        if (!b->readU8(&code)) return;
        QX_Message* message = QX_Message::sharedQX_Message();
        switch (code) {
            case 1: addOwnLine(2); break;
            case 2: message->showMessage("说话太快"); break;
            case 3: message->showMessage("说话内容太长"); break;
            case 4: message->showMessage("不是好友"); break;
            default: break;
        }
    }
}

void QX_LayerChatList::onTeamDetail(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id) || id != kTeamDetailReply) return;
    // Stopped only after the id has matched, so an unrelated reply doesn't end the wait. One
    // request therefore opens at most one comparison.
    detail_.stop();
    QX_TeamCompareDetail detail;
    detail.read(b, 0);
    kite::RefPtr<kite::ObjectArray> items = kite::ObjectArray::create();
    QX_LayerEqCompare* view = QX_LayerEqCompare::create(detail.slotPointers(), items.get(), 0, detail.name.c_str(),
                                                        detail.firstValue, detail.secondValue);
    // Added as a child of the chat window, so it goes away with it. When no view could be made,
    // nothing opens and the wait is still over.
    if (view != nullptr) addChild(view);
}

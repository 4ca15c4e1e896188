/*
 * Assembles the home scene and runs the layer that swaps its windows, answers its replies and
 * watches the server clock. Windows live in two places, the main holder and the sub layer, and
 * replaceSubLayer is the central step: it fills the sub layer and empties the main holder, so the
 * other navigation methods call it first and fill the holder afterwards. Because removed windows
 * run their own exit code in the middle of these swaps, the methods hold references to themselves
 * and to the windows involved. On entering, the layer carries out the request another scene left
 * in the role data. Once a second it compares local dates to decide on the sign-in request and the
 * daily reset.
 */
#include "QX_SceneMain.h"

#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

#include "CCFunctionInterface.h"
#include "NSDebugSpace.h"
#include "NSGameHelperNodes.h"
#include "QX_ClientSocket.h"
#include "QX_EventMgr.h"
#include "QX_FunctionMgr.h"
#include "QX_FunctionPveMain.h"
#include "QX_FunctionPvpMain.h"
#include "QX_ItemMgr.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerCommand.h"
#include "QX_LayerHome.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerWarningHeader.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_MoneySignEmperor.h"
#include "QX_MsgBuffer.h"
#include "QX_Request.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "QX_ServerList.h"
#include "QX_TaskSystemInterface.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scene.h"

namespace {

// Fills the caller's own struct through localtime_r, so two results, such as now and last in
// checkClock, can be held side by side. False means the time could not be converted and out must
// not be used.
bool localTime(unsigned int seconds, std::tm* out) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    return localtime_r(&t, out) != nullptr;
}

// tm_year counts from 1900 and tm_mon from 0, hence the corrections: 5 March 2024 is stored as
// 124, 2, 5 and gives 20240305. Real dates are positive, which leaves -1 free to mean that no date
// has been seen.
long dateOf(const std::tm& tm) { return (tm.tm_year + 1900L) * 10000L + (tm.tm_mon + 1L) * 100L + tm.tm_mday; }

std::string className(const kite::Node* node) {
    int status = 0;
    // The demangled name is allocated with malloc and belongs to the caller, so it is copied into
    // a string and then released with free. When demangling fails, the raw type name is returned
    // instead, and free accepts the null pointer.
    char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*node).name();
    std::free(name);
    return out;
}

bool hasInviteCode() { return !QX_ServerList::getInstance()->getInviteCode().empty(); }

}  // namespace

kite::Scene* QX_SceneMain::scene() {
    kite::Scene* scene = kite::Scene::create();
    if (scene == nullptr) return nullptr;
    if (QX_LayerCommand* bar = QX_LayerCommand::create()) scene->addChild(bar, QX_LayerCommand::kZ, QX_LayerCommand::kTag);
    // The scene is passed in because init adds the chat layer to it directly; the home layer
    // itself has no parent until this addChild. Either child may be missing if its creation fails,
    // and the scene is still returned.
    if (QX_SceneMain* home = create(scene)) scene->addChild(home, 0, kHomeLayerTag);
    setTestScene(scene, "QX_SceneMain");
    return scene;
}

QX_SceneMain::QX_SceneMain() {
    replies_.start();
    if (hasInviteCode()) inviteReplies_.start();
}

QX_SceneMain::~QX_SceneMain() {
    pendingMainLayer_.reset();
    // Only init(scene) schedules the tick, so a layer made by the plain create has nothing to
    // cancel.
    if (ticking_) unschedule(KITE_TICK(QX_SceneMain::tickOfRecovery));
}

bool QX_SceneMain::init() {
    if (!QX_ResWindow::init()) return false;
    setTag(kHomeLayerTag);
    mainHolder_ = QX_ResWindow::create();
    addChild(mainHolder_.get(), 0);
    // The first sub layer is an empty window, so that replaceSubLayer has something to replace. It
    // is not recorded as the current function window, so getCurrentFunctionWnd stays null until a
    // window is really shown.
    QX_ResWindow* sub = QX_ResWindow::create();
    setSubLayer(sub);
    addChild(sub, kSubLayerZ);
    return true;
}

bool QX_SceneMain::init(kite::Scene* scene) {
    QX_EventMgr::getInstence();
    if (!init()) return false;
    currentMainType_ = kHomeFunctionType;
    // Without a home window the holder simply stays empty, and the next onEnterLayerMap tries to
    // build one.
    if (QX_ResWindow* home = QX_FunctionMgr::getInstance()->getFunctionMainWndByType(kHomeFunctionType))
        mainHolder_->addChild(home, 0);
    schedule(KITE_TICK(QX_SceneMain::tickOfRecovery), 1.0f);
    // Tells the destructor that there is a tick to unschedule.
    ticking_ = true;
    if (scene != nullptr) {
        QX_LayerChatMain* chat = QX_LayerChatMain::create();
        // The chat layer is the scene's child, not this layer's, so swapping windows here does not
        // touch it.
        scene->addChild(chat, QX_LayerChatMain::kZ, QX_LayerChatMain::kTag);
    }
    if (hasInviteCode()) sendInviteCode();
    onEnterLayerRoleInfoHeader();
    onEnterLayerWarningHeader();
    NSGameHelper::setShown(header_.get(), true);
    return true;
}

void QX_SceneMain::sendInviteCode() {
    QX_ServerList* servers = QX_ServerList::getInstance();
    // A copy, because the stored code is cleared below while this one is still needed for the
    // request.
    const std::string code = servers->getInviteCode();
    QX_Message::sharedQX_Message()->showMessage("", kInviteWaitSeconds);
    // Listening begins before the request goes out, so the answer cannot arrive unheard.
    inviteReplies_.start();
    QX_Request::send(kInviteCode, [&code](QX_MsgBuffer& b) {
        b.Write(code.data(), static_cast<unsigned int>(code.size()));
    });
    // Clearing the stored code makes this a single attempt: the next home scene finds
    // hasInviteCode false and sends nothing.
    servers->setInviteCode("");
}

kite::ObjectHandler QX_SceneMain::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    // Handlers are given out only for this object. Another target or an unknown name gets null,
    // which leaves the search to whoever asked.
    if (target != this || handlerName == nullptr) return nullptr;
    const std::string name = handlerName;
    if (name == "onMainClicked") return KITE_OBJECT_CALL(QX_SceneMain::onMainClicked);
    if (name == "onPVEClicked") return KITE_OBJECT_CALL(QX_SceneMain::onPVEClicked);
    if (name == "onPVPClicked") return KITE_OBJECT_CALL(QX_SceneMain::onPVPClicked);
    if (name == "onRoleClicked") return KITE_OBJECT_CALL(QX_SceneMain::onRoleClicked);
    if (name == "onShopClicked") return KITE_OBJECT_CALL(QX_SceneMain::onShopClicked);
    if (name == "onOtherClicked") return KITE_OBJECT_CALL(QX_SceneMain::onOtherClicked);
    return nullptr;
}

// ---- The two places

void QX_SceneMain::replaceSubLayer(QX_ResWindow* window) {
    if (window == nullptr) return;
    kite::RefPtr<QX_SceneMain> self(this);  // called directly: the replaced windows' exit hooks run inside
    kite::RefPtr<QX_ResWindow> held(window);
    // A feature window that removed itself took the sub-layer place with it:
    // an empty one takes its place, or no feature could be shown again.
    if (getSubLayer() == nullptr) getFunctionWindow();
    QX_ResWindow* current = getSubLayer();
    // Showing the window that is already the sub layer does nothing: no purge, no sound, and the
    // main holder keeps its content.
    if (current == nullptr || current == window) return;
    kite::RefPtr<QX_ResWindow> incoming(window);
    // Keeps the old window alive until this method returns, even though the replacement takes away
    // its place in the tree.
    kite::RefPtr<QX_ResWindow> outgoing(current);
    current->replaceLayer(window, true);
    // The window's parent is the test of success. Everything below changes state, so a refused
    // window must leave the sub layer handle, the main holder and the header as they were.
    if (window->parent() != this) return;  // refused (already shown elsewhere); logged by the window
    setSubLayer(window);
    // The main window is dropped only once the feature window is in place. Getting back to it
    // therefore means building it again, as goLayerHome does.
    if (mainHolder_) mainHolder_->removeAllChildren(true);
    currentFunctionWnd_ = window;
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
    QX_LayerRoleInfoHeader::showRoleInfoHeader(window->getShowRoleInfoPanel());
    QX_RoleSoundSystem::getInstance()->playRoleSoundByNode(window);
}

void QX_SceneMain::replaceMainLayer(QX_ResWindow* window) {
    if (window == nullptr) return;
    kite::RefPtr<QX_SceneMain> self(this);  // called directly: the replaced windows' exit hooks run inside
    kite::RefPtr<QX_ResWindow> incoming(window);
    // Has to come before the holder is filled, because replaceSubLayer empties the main holder and
    // would throw the new main window away. The reference above carries the window through that.
    replaceSubLayer(QX_ResWindow::create());
    if (mainHolder_) {
        mainHolder_->removeAllChildren(true);
        QX_LayerRoleInfoHeader::showRoleInfoHeader(window->getShowRoleInfoPanel());
        mainHolder_->addChild(window, 0);
    }
    currentMainType_ = kHomeFunctionType;
}

void QX_SceneMain::goLayerHome() {
    kite::RefPtr<QX_SceneMain> self(this);  // called directly: the replaced windows' exit hooks run inside
    // A blank window closes the feature and empties the main holder as well. onEnterLayerMap then
    // finds no child and builds the main window anew; if the holder had kept its child, that child
    // would only be reset.
    replaceSubLayer(QX_ResWindow::create());
    onEnterLayerMap();
}

void QX_SceneMain::onEnterLayerMap() {
    kite::RefPtr<QX_SceneMain> self(this);  // called directly: the first window's reset runs inside
    if (mainHolder_ && !mainHolder_->children().empty()) {
        // A first child that is not a QX_ResWindow is left as it is, and nothing new is built,
        // because the holder counts as occupied.
        if (QX_ResWindow* first = dynamic_cast<QX_ResWindow*>(mainHolder_->children().front())) first->onResetWnd();
        return;
    }
    QX_FunctionMgr::getInstance()->goFunction(currentMainType_, this);
}

void QX_SceneMain::onExitLayerMap() {
    if (mainHolder_) mainHolder_->removeFromParent(true);
    // From here on the holder is null for the rest of the layer's life, which is why its other
    // users test it first.
    mainHolder_.reset();
}

QX_ResWindow* QX_SceneMain::getFunctionWindow() {
    // The sub layer can be gone because a feature window removed itself. Only in that case is a
    // blank one made and recorded; otherwise the weak handle is returned, which may be null.
    if (getSubLayer() == nullptr) {
        QX_ResWindow* sub = QX_ResWindow::create();
        setSubLayer(sub);
        addChild(sub, kSubLayerZ);
        currentFunctionWnd_ = sub;
    }
    return currentFunctionWnd_.get();
}

void QX_SceneMain::onEnterLayerRoleInfoHeader() {
    // A second call keeps the existing header, unlike the banner below, which is replaced each
    // time.
    if (header_.get() != nullptr) return;
    QX_LayerRoleInfoHeader* header = QX_LayerRoleInfoHeader::create();
    if (header == nullptr) return;
    header_ = header;
    addChild(header, kHeaderZ);
}

void QX_SceneMain::onExitLayerRoleInfoHeader() {
    if (QX_LayerRoleInfoHeader* header = header_.get()) header->removeFromParent(true);
    header_.reset();
}

void QX_SceneMain::setRoleInfoHeaderVisible(bool visible) { QX_LayerRoleInfoHeader::showRoleInfoHeader(visible); }

bool QX_SceneMain::isRoleInfoHeaderVisible() const {
    QX_LayerRoleInfoHeader* header = header_.get();
    return header == nullptr || header->isVisible();
}

void QX_SceneMain::onEnterLayerWarningHeader() {
    QX_LayerWarningHeader* banner = QX_LayerWarningHeader::create();
    if (banner == nullptr) return;
    // The old banner goes only after the new one exists, so a failed creation leaves the old one
    // on screen.
    if (QX_LayerWarningHeader* old = banner_.get()) old->removeFromParent(true);
    banner_ = banner;
    addChild(banner, kBannerZ);
}

void QX_SceneMain::onExitLayerWarningHeader() {
    if (QX_LayerWarningHeader* banner = banner_.get()) banner->removeFromParent(true);
    banner_.reset();
}

// ---- Command lists

void QX_SceneMain::onCloseCommander() {
    if (QX_FunctionPveMain* pve = pveList_.get()) pve->onClose();
    if (QX_FunctionPvpMain* pvp = pvpList_.get()) pvp->onClose();
    // Clearing the handles at once makes the next click open a fresh list, whatever the closed one
    // still does on its way out.
    pveList_.reset();
    pvpList_.reset();
}

void QX_SceneMain::onPVEClicked(kite::Object*) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    // Works as a toggle: the first click creates and opens the list, the second closes it. The PvP
    // list is closed in both cases, so the two are not open together.
    if (QX_FunctionPveMain* pve = pveList_.get()) {
        pve->onClose();
        pveList_.reset();
    } else if (QX_FunctionPveMain* created = QX_FunctionPveMain::create()) {
        addChild(created, kListZ);
        pveList_ = created;
        // Opened only after it has been added to the layer and recorded, so code run by onOpen
        // already finds the list in place.
        created->onOpen();
    }
    if (QX_FunctionPvpMain* pvp = pvpList_.get()) pvp->onClose();
    pvpList_.reset();
}

void QX_SceneMain::onPVPClicked(kite::Object*) {
    // The mirror image of onPVEClicked: toggles the PvP list and closes the PvE list either way.
    if (QX_FunctionPvpMain* pvp = pvpList_.get()) {
        pvp->onClose();
        pvpList_.reset();
    } else if (QX_FunctionPvpMain* created = QX_FunctionPvpMain::create()) {
        addChild(created, kListZ);
        pvpList_ = created;
        created->onOpen();
    }
    if (QX_FunctionPveMain* pve = pveList_.get()) pve->onClose();
    pveList_.reset();
}

void QX_SceneMain::onMainClicked(kite::Object*) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    enterLayer(1, 0);
}

void QX_SceneMain::onRoleClicked(kite::Object*) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    enterLayer(4, 22);
}

void QX_SceneMain::onShopClicked(kite::Object*) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    enterLayer(5, 23);
}

void QX_SceneMain::onOtherClicked(kite::Object*) { enterLayer(6, 6); }

void QX_SceneMain::enterLayer(int, int) {}

void QX_SceneMain::changeMainLayer(kite::Object*) {
    if (!pendingMainLayer_) return;
    kite::RefPtr<QX_ResWindow> pending = pendingMainLayer_;
    if (mainHolder_) {
        mainHolder_->removeAllChildren(true);
        QX_LayerRoleInfoHeader::showRoleInfoHeader(pending->getShowRoleInfoPanel());
        mainHolder_->addChild(pending.get(), 0);
    }
    currentMainType_ = kHomeFunctionType;
    pendingMainLayer_.reset();
}

void QX_SceneMain::updateLayerStatus(int main, int sub) {
    mainLayerStatus_ = main;
    subLayerStatus_ = sub;
    updateButton();
    onCloseCommander();
}

// ---- Replies

void QX_SceneMain::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id moves the buffer on to the reply's body, so it must come first;
    // readInviteReply continues from there. Both registrations lead here, and an id of 12501 is
    // read and then dropped.
    if (!b->readReplyId(id)) {
        QX_LOG("QX_SceneMain::onMsgRecv: a reply without a message id");
        return;
    }
    if (id == kInviteReplyId) readInviteReply(b);
}

void QX_SceneMain::readInviteReply(QX_MsgBuffer* b) {
    // Takes down the waiting message put up by sendInviteCode before the result is shown.
    QX_Message::sharedQX_Message()->removeALLMessage();
    unsigned char result = 0;
    // A reply too short to hold the result byte counts as 0, so it is treated as a rejected code;
    // only 1 is a success.
    if (!b->readU8(&result)) result = 0;
    if (result != 1) {
        QX_Message::sharedQX_Message()->showMessage(kInviteBadText);
        return;
    }
    QX_Message::sharedQX_Message()->showMessage(kInviteOkText);
    QX_RoleData* role = QX_RoleData::getInstance();
    role->setisInputInviteCode(true);
    char* text = b->ReadString();  // null when absent or cut
    role->setInviteText(text ? text : "");
    // The string belongs to this method and is released with free, not delete.
    if (text) free(text);
}

// ---- Entering

void QX_SceneMain::onEnter() {
    QX_ResWindow::onEnter();
    // Entered from addChild too, which holds the layer only through its parent,
    // while the features opened below replace windows.
    kite::RefPtr<QX_SceneMain> self(this);
    // onEnter can run again for the same layer, for instance when its scene comes back to the
    // front; the log is written only the first time.
    if (!logged_) {
        logged_ = true;
        logHomeScene();
    }
    if (QX_FunctionMgr::isAlive()) {
        NSGameFunction::CCFunctionInterface* task = nullptr;
        // Type 208 is the task entrance in the home window's table. The cast lets the message play
        // only if the registered function really is the task system.
        if (QX_FunctionMgr::getInstance()->queryFunctionByType(208, &task))
            if (QX_TaskSystemInterface* tasks = dynamic_cast<QX_TaskSystemInterface*>(task)) tasks->playAchievementMsg();
    }
    QX_RoleData* role = QX_RoleData::getInstance();
    const int value = static_cast<int>(role->getWillShowLayer());
    if (value == 0) return;
    // Cleared before it is acted on, so the request is carried out once and a function that sets a
    // new value while opening does not have it wiped.
    role->setWillShowLayer(static_cast<kSceneTipLayerType>(0));
    QX_FunctionMgr* functions = QX_FunctionMgr::getInstance();
    auto click = [functions](int type, kite::Object* sender) {
        NSGameFunction::CCFunctionInterface* function = nullptr;
        if (!functions->queryFunctionByType(type, &function)) return;
        // Held during the click, because opening a feature can replace windows and release things
        // while onEntryClicked is still running.
        kite::RefPtr<NSGameFunction::CCFunctionInterface> hold(function);
        function->onEntryClicked(sender);
    };
    // The stored values are not function types and have to be mapped: 4, for example, clicks
    // function 302, the formation entrance, with this layer as the sender.
    switch (value) {
        case 3: click(204, nullptr); break;
        case 4: click(302, this); break;
        case 5: click(304, nullptr); break;
        case 7: {
            NSGameFunction::CCFunctionInterface* function = nullptr;
            // Value 7 clicks nothing; it builds a new window of the current main type and makes it
            // the main layer.
            if (functions->queryFunctionByType(currentMainType_, &function))
                NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(function->createFunctionDialog());
            NSGameFunction::CCFunctionInterface::removeUnusedResource();
            break;
        }
        case 8: click(203, nullptr); break;
        case 9: click(205, nullptr); break;
        default: break;
    }
}

// ---- The one-second tick

void QX_SceneMain::tickOfRecovery(float) {
    // With no live socket client the time is passed as 0, which checkClock ignores.
    checkClock(QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u);
}

void QX_SceneMain::checkClock(unsigned int serverTime) {
    if (serverTime == 0) return;  // the server clock is not known yet
    std::tm now{};
    if (!localTime(serverTime, &now)) return;
    if (QX_MoneyEevntMgr::isAlive()) {
        QX_MoneyEevntMgr* events = QX_MoneyEevntMgr::getInstance();
        if (QX_MoneySignEmperor* sign = events->getSignEmperor()) {
            std::tm last{};
            // Asks for the sign-in data again when the last request fell on another local month or
            // day than the server's present time.
            if (localTime(sign->getLastRequestTime(), &last) &&
                (last.tm_mon != now.tm_mon || last.tm_mday != now.tm_mday))
                events->sendactivity_sign_emperor_info(serverTime);
        }
    }
    const long date = dateOf(now);
    const bool midnight = now.tm_hour == 0 && now.tm_min == 0 && now.tm_sec == 0;
    // False on the first tick, when lastTickDate_ is still -1, so opening the scene in the middle
    // of the day does not reset the limits.
    const bool dateChanged = lastTickDate_ >= 0 && date != lastTickDate_;
    // If the ticks read 23:59:59 on 5 March and 00:00:01 on 6 March, midnight is missed but
    // 20240306 differs from 20240305, so the reset runs. If a tick reads exactly 00:00:00, the
    // reset runs then, and lastResetDate_ stops a second tick in that same second from repeating
    // it.
    if ((midnight || dateChanged) && date != lastResetDate_) {
        lastResetDate_ = date;
        QX_ItemMgr::getInstance()->initUseItemLastTimes();
    }
    // Stored last, because the comparison above needs the previous tick's date. Ticks without a
    // usable clock return earlier and leave it unchanged, so a date change during such a gap is
    // still noticed afterwards.
    lastTickDate_ = date;
}

// ---- The home scene's log

void QX_SceneMain::logHomeScene() const {
    // The parent is taken to be the scene, which holds when this is called from onEnter; with no
    // parent, the bar is skipped and the chat layer is logged as hidden.
    kite::Node* scene = parent();
    QX_LOG("home scene: home layer %d", tag());
    if (QX_LayerCommand* bar = scene ? dynamic_cast<QX_LayerCommand*>(scene->childByTag(QX_LayerCommand::kTag)) : nullptr) {
        const std::pair<const char*, kite::Node*> members[] = {
            {"node_home", bar->node_home.get()},         {"node_friend", bar->node_friend.get()},
            {"node_formation", bar->node_formation.get()}, {"node_activaty", bar->node_activaty.get()},
            {"node_adventure", bar->node_adventure.get()}, {"node_absolved", bar->node_absolved.get()}};
        int count = 0;
        for (const auto& m : members)
            if (m.second && !m.second->children().empty()) {
                ++count;
                QX_LOG("home scene: command bar %s holds %s", m.first, className(m.second->children().front()).c_str());
            }
        QX_LOG("home scene: command bar entrances %d", count);
    }
    QX_LayerHome* home = nullptr;
    // The cast gives null when the main holder shows something other than the home window, and the
    // whole entrance section is then left out.
    if (mainHolder_ && !mainHolder_->children().empty())
        home = dynamic_cast<QX_LayerHome*>(mainHolder_->children().front());
    if (home != nullptr) {
        int count = 0;
        for (const QX_LayerHome::Place& place : QX_LayerHome::places()) {
            // Applies the table's member pointer to this particular home window. Empty holders are
            // not counted, so the total below can be less than the table's size.
            kite::Node* holder = (home->*place.holder).get();
            if (holder == nullptr || holder->children().empty()) continue;
            ++count;
            QX_LOG("home scene: home window entrance type %d class %s member %s", place.type,
                   className(holder->children().front()).c_str(), place.member);
        }
        QX_LOG("home scene: home window entrances %d", count);
        QX_LOG("home scene: publisher buttons %d", static_cast<int>(home->getPublisherMenus().size()));
    }
    QX_LayerRoleInfoHeader* header = header_.get();
    QX_LOG("home scene: role-info header %s", header && header->isVisible() ? "visible" : "hidden");
    kite::Node* chat = scene ? scene->childByTag(QX_LayerChatMain::kTag) : nullptr;
    QX_LOG("home scene: chat layer %s", chat && chat->isVisible() ? "visible" : "hidden");
    QX_LOG("home scene: broadcast banner %s", banner_.get() ? "present" : "absent");
}

/*
 * Loads the player's data behind a loading picture and then switches to the home scene. init()
 * clears the old data singletons and either requests the new data at once or, on a reconnect, goes
 * through the version check and account login first. Replies arrive in onMsgRecv(), which drives
 * that login chain and raises replyCount_ for selected ids. A scheduled tick() watches the counter
 * and performs the switch once. A forced update blocks both the login step and the switch.
 */
#include "QX_SceneLoading.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "NSDebugSpace.h"
#include "QX_ActionData.h"
#include "QX_Audio.h"
#include "QX_BattleConfigData.h"
#include "QX_CardPropertyMgr.h"
#include "QX_ChatDataMgr.h"
#include "QX_ClientSocket.h"
#include "QX_ComposeMgr.h"
#include "QX_DEMgr.h"
#include "QX_DataPVPMgr.h"
#include "QX_DataShowPic.h"
#include "QX_EventMgr.h"
#include "QX_FriendMgr.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionMgr.h"
#include "QX_GVMgr.h"
#include "QX_GameInfo.h"
#include "QX_GameLogin.h"
#include "QX_GuardInterface.h"
#include "QX_ItemMgr.h"
#include "QX_Log.h"
#include "QX_LoginNotice.h"
#include "QX_MailData.h"
#include "QX_Message.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_MsgBuffer.h"
#include "QX_NotificationMgr.h"
#include "QX_PetMgr.h"
#include "QX_PublicNoticeData.h"
#include "QX_RoleData.h"
#include "QX_SceneMain.h"
#include "QX_ShopMgr.h"
#include "QX_SuitEquipmentMgr.h"
#include "QX_TaskConfigure.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"

namespace {

// Pairing the name with the call lets clearOrder() and clearData() use the same list, so the
// reported order cannot drift from the order actually run.
typedef std::pair<const char*, std::function<void()>> Teardown;

// The singletons every load starts without, in order.
const std::vector<Teardown>& teardowns() {
    static const std::vector<Teardown> list = {
        {"QX_NotificationMgr", [] { QX_NotificationMgr::purgeData(); }},
        {"QX_RoleData", [] { QX_RoleData::destroyInstance(); }},
        {"QX_PetMgr", [] { QX_PetMgr::destroyInstance(); }},
        {"QX_ItemMgr", [] { QX_ItemMgr::destroyInstance(); }},
        {"QX_TeamData", [] { QX_TeamData::destroyInstance(); }},
        {"QX_ShopMgr", [] { QX_ShopMgr::destroyInstance(); }},
        {"QX_DataPVPMgr", [] { QX_DataPVPMgr::destroyInstance(); }},
        {"QX_PublicNoticeData", [] { QX_PublicNoticeData::destroyInstance(); }},
        {"QX_MailData", [] { QX_MailData::destroyInstance(); }},
        {"QX_MoneyEevntMgr", [] { QX_MoneyEevntMgr::destroyInstance(); }},
        {"QX_EventMgr", [] { QX_EventMgr::destroyInstance(); }},
        {"QX_DataShowPic", [] { QX_DataShowPic::destroyInstance(); }},
        {"QX_FriendMgr", [] { QX_FriendMgr::destroyInstance(); }},
        {"QX_ShopMgr", [] { QX_ShopMgr::destroyInstance(); }},
        {"QX_TutorialMgr", [] { QX_TutorialMgr::destroyInstance(); }},
        {"QX_ChatDataMgr", [] { QX_ChatDataMgr::destroyInstance(); }},
        {"QX_CardPropertyMgr", [] { QX_CardPropertyMgr::destroyInstance(); }},
        {"QX_BattleConfigData", [] { QX_BattleConfigData::destroyInstance(); }},
        {"QX_SuitEquipmentMgr", [] { QX_SuitEquipmentMgr::destroyInstance(); }},
        {"QX_ComposeMgr", [] { QX_ComposeMgr::destroyInstance(); }},
        {"QX_FunctionConfigure", [] { QX_FunctionConfigure::destroyInstance(); }},
        {"QX_FunctionMgr", [] { QX_FunctionMgr::destroyInstance(); }},
        {"QX_TaskConfigure", [] { QX_TaskConfigure::destoryInstance(); }},
        {"QX_GuardInterface", [] { QX_GuardInterface::destroyInstance(); }},
    };
    return list;
}

const int kRoleInfoId = 10102;

// Accepts 15 of the 18 ids registered for the load; 10513, 10519 and 10902 are received but do not
// advance the counter. An id added to the registrations must be added here too if the home scene
// should wait for it.
bool isCounted(int id) {
    static const int counted[] = {10102, 10140, 10154, 10202, 10303, 10402, 10412, 10602,
                                  10605, 10638, 10702, 10711, 10802, 11002, 12008};
    return std::find(std::begin(counted), std::end(counted), id) != std::end(counted);
}

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

}  // namespace

const std::vector<std::string>& QX_SceneLoading::clearOrder() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Teardown& t : teardowns()) n.push_back(t.first);
        return n;
    }();
    return names;
}

// Runs before initData(), whose requests go through these same classes; clearing afterwards would
// discard state set up for the new load.
void QX_SceneLoading::clearData() {
    for (const Teardown& t : teardowns()) t.second();
}

kite::Scene* QX_SceneLoading::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    if (QX_SceneLoading* layer = create()) s->addChild(layer);
    setTestScene(s, "QX_SceneLoading");
    return s;
}

bool QX_SceneLoading::init() {
    if (!kite::Layer::init()) return false;
    // Registered ahead of the branch below because initConnect() sends the version request
    // straight away and its reply needs a listener.
    registerLoginReplies();
    if (kite::Sprite* picture = kite::Sprite::create("loading.png")) {
        const kite::Size win = kite::Director::getInstance()->winSize();
        picture->setPosition(win.width / 2, win.height / 2);
        addChild(picture);
    }
    clearData();
    // The counter starts at zero before the first tick, so replies to an earlier load cannot open
    // the home scene.
    replyCount_ = 0;
    schedule(KITE_TICK(QX_SceneLoading::tick), kCheckSeconds);
    // tick() passes 2 to the socket when the home scene opens, so a value below 2 means the game
    // has not been entered yet and the data can be requested directly. From 2 on, the link has
    // been replaced and must be logged in again first.
    if (QX_ClientSocket::getInstance()->getCanAutoConnect() < 2) initData();
    else initConnect();
    return true;
}

void QX_SceneLoading::registerLoginReplies() { loginReplies_.start(); }

void QX_SceneLoading::registerLoadReplies() { loadReplies_.start(); }

void QX_SceneLoading::registerDailyListReply() { dailyListReply_.start(); }

// Reached from init() on a first load or from recvAccountLogin() after a reconnect. The replies
// are registered before the first request goes out, so that none can arrive unheard.
void QX_SceneLoading::initData() {
    loading_ = true;
    messages()->removeALLMessage();
    messages()->showMessage("获取数据中...", kLoadWaitSeconds);
    registerLoadReplies();
    QX_NotificationMgr::getInstence()->removeTips();
    QX_EventMgr::getInstence();

    QX_RoleData::sendrole_info();
    QX_RoleData::sendinvite_info();
    QX_PetMgr::sendpet_info();
    QX_ItemMgr::send_role_login_reward();
    QX_ItemMgr::senditem_bag();
    QX_ItemMgr::senditem_equip();
    QX_TeamData::sendpet_pos_list();
    QX_GuardInterface::send_PetGuardInfo();
    QX_ShopMgr::sendshop_encounter();
    QX_PublicNoticeData::sendmessage_notice();
    QX_ShopMgr::sendshop_buy_num();
    QX_ShopMgr::sendbox_shop_info();

    QX_ActionData::getInstance();
    // The daily list has its own registration, made just before senddaily_get_list() asks for it;
    // moving it below that request would leave the reply without this listener.
    registerDailyListReply();

    QX_ItemMgr::senddaily_get_list();
    QX_MailData::sendmail_unread_num();
    QX_MoneyEevntMgr::sendactivity_energy();
    QX_EventMgr::sendworldboss_open_time();
    // The picture list is asked for in three parts, one request for each argument from 1 to 3.
    QX_DataShowPic::sendgather_get_list(1);
    QX_DataShowPic::sendgather_get_list(2);
    QX_DataShowPic::sendgather_get_list(3);
    QX_FriendMgr::sendfriend_get_list(1);
    QX_FriendMgr::sendfriend_add_list();
    QX_TutorialMgr::sendrole_get_guide_state();
    QX_RoleData::sendrole_setting();
    QX_RoleData::sendrole_buy_coin_value();
    QX_ChatDataMgr::onLoadingScene();
    QX_FunctionMgr::getInstance()->onLoadingScene();
    QX_ItemMgr::senditem_use_info();
}

void QX_SceneLoading::initConnect() { sendversion(); }

// First link of the reconnect chain: the version reply leads to sendaccount_login(), and an
// accepted login leads to initData().
void QX_SceneLoading::sendversion() {
    messages()->showMessage("登陆中...", QX_GameLogin::kWaitSeconds);
    QX_GameLogin::sendVersion();
}

void QX_SceneLoading::sendaccount_login() { QX_GameLogin::sendAccountLogin(); }

void QX_SceneLoading::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // The id is taken from the buffer first, and the recv methods then read on from the same
    // buffer, so their reads depend on this one having been done.
    if (!b->readReplyId(id)) {
        QX_LOG("QX_SceneLoading::onMsgRecv: a reply without a message id");
        return;
    }
    if (id == QX_GameLogin::kLoginReplyId) {
        recvAccountLogin(b);
    } else if (id == QX_GameLogin::kVersionReplyId) {
        recvVersion(b);
    } else if (isCounted(id)) {
        // The PVP list is requested from here, once the role info has arrived, rather than with
        // the batch in initData().
        if (id == kRoleInfoId) QX_DataPVPMgr::sendpvp_get_list();
        // Replies are counted, not distinct ids, so a second reply with the same id moves the
        // counter again.
        ++replyCount_;
    }
}

void QX_SceneLoading::recvVersion(QX_MsgBuffer* b) {
    const unsigned char result = QX_GameLogin::readVersionResult(b);
    if (result == 1) {
        sendaccount_login();
    } else if (result == 2) {
        // The flag is not reset in this layer: a login reply that arrives later is ignored, and
        // tick() will not open the home scene.
        forcedUpdate_ = true;
        QX_GameLogin::showForcedUpdate(this, KITE_OBJECT_CALL(QX_SceneLoading::goUpdate));
    }
}

void QX_SceneLoading::recvAccountLogin(QX_MsgBuffer* b) {
    if (forcedUpdate_) return;
    if (!QX_GameLogin::readLoginResult(b, "QX_SceneLoading")) return;
    unsigned char value = 0;
    const bool read = b->readU8(&value);
    // A cut reply leaves value at 0 and is logged as -1, which keeps it apart from a real result
    // byte of 0.
    if (read && value == 1) initData();
    else QX_LOG("reconnect errcode:%d", read ? value : -1);
    QX_LOG("Login verify succeed!\n");
}

void QX_SceneLoading::tick(float) {
    // The comparison is strict: 12 replies are not enough and the 13th is. With 15 counted ids
    // answered once each, the home scene can open while two are still missing. As the test runs on
    // a timer, the switch may follow the 13th reply by up to kCheckSeconds.
    if (replyCount_ <= kEnoughReplies) return;
    if (forcedUpdate_) {
        unschedule(KITE_TICK(QX_SceneLoading::tick));
        return;
    }
    messages()->removeALLMessage();
    kite::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    QX_ClientSocket::getInstance()->canAutoConnect(2);
    // Unscheduled before the new scene is built, so the steps below run once even though the
    // counter stays above the limit.
    unschedule(KITE_TICK(QX_SceneLoading::tick));
    // The full home scene: the command bar, the home layer with its home window, header and chat.
    kite::Scene* home = QX_SceneMain::scene();
    if (home != nullptr) {
        kite::Director::getInstance()->replaceScene(home);
        // The notice is attached to the new home scene and not to this layer, which leaves with
        // the old scene.
        if (QX_LoginNotice* notice = QX_LoginNotice::create()) home->addChild(notice, kLoginNoticeZ);
    }
    // The configured path is a temporary whose characters stay valid until the end of this full
    // expression, so the pointer must not be kept in a variable for later use.
    QX_Audio::getInstance()->playBackGround(QX_GameInfo::GetConfigValue("BGM.xml", 0, "filepath").c_str(), true, 0.0f);
    QX_GVMgr::getInstance()->enterGame();
    QX_RoleData* role = QX_RoleData::getInstance();
    QX_DEMgr* analytics = QX_DEMgr::getInstance();
    analytics->setLevel(role->getLevel());
    analytics->setGender(role->getSex() + 1);
    // Coins and reputation go through clampAmount() before they are reported, while gold is passed
    // on as it is. The label tells the three amounts apart.
    analytics->setCoinNum(QX_DEMgr::clampAmount(role->getCoin()), "金币");
    analytics->setCoinNum(QX_DEMgr::clampAmount(role->getReputation()), "浆果");
    analytics->setCoinNum(role->getGold(), "宝石");
}

void QX_SceneLoading::goUpdate(kite::Object*) { QX_GameLogin::goUpdate(); }

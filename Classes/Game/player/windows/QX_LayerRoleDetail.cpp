/*
 * Shows the player's details and settings rows, opens the rename, portrait and VIP windows, and
 * exchanges gift codes and edited text with the server. onResetWnd redraws everything from the
 * player record and rebuilds the rows through initUnits; it runs at the end of init and again
 * after a successful 10331. Requests raise a waiting message, and onMsgRecv removes it when the
 * matching reply arrives. Gift replies go on to recvGift, which turns the bytes into a reward list
 * for the reward window.
 */
#include "QX_LayerRoleDetail.h"

#include <cstdio>
#include <cstdlib>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_Audio.h"
#include "QX_ChangeHead.h"
#include "QX_DEHelpers.h"
#include "QX_GameInfo.h"
#include "QX_LayerChangeName.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_LayerVipInfo.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeUnitClearCache.h"
#include "QX_NodeUnitCode.h"
#include "QX_NodeUnitLogout.h"
#include "QX_NodeUnitMusic.h"
#include "QX_Request.h"
#include "QX_RoleData.h"
#include "RewardTempleteValue.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/ScrollView.h"

namespace {

// Longest waits for a gift code and for edited text; replies 12202 and 10331 end them earlier.
const float kGiftWait = 15.0f;
const float kEditWait = 600.0f;
const unsigned short kGiftSoundEntry = 17;
// The settings block holds unsigned bytes, 0 to 255, so -1 for the clear-cache row can never clash
// with a kind sent by the server.
enum { kKindCode = 3, kKindMusic = 6, kKindLogout = 9, kKindClearCache = -1 };
// Pseudo item ids of the five amounts of a gift: coins, role experience, pet experience, gems, berries.
const unsigned short kAmountIds[5] = {30007, 30005, 21104, 30008, 30006};

QX_Message* msg() { return QX_Message::sharedQX_Message(); }

// Writes the bytes of the text without a terminating zero; null counts as empty text. The lambda
// refers to the local string, so it must run before send returns.
bool sendText(const QX_RequestIds& ids, const char* text) {
    const std::string t = text ? text : "";
    return QX_Request::send(ids, [&](QX_MsgBuffer& b) { b.Write(t.data(), static_cast<unsigned int>(t.size())); });
}

// The callers use type 1 for items and for the amounts with pseudo item ids, and type 2 for pets.
void addReward(kite::ObjectArray* out, unsigned char type, unsigned short id, unsigned int number) {
    RewardTempleteValue* value = RewardTempleteValue::create();
    value->setType(type);
    value->setValueID(id);
    value->setNumber(number);
    out->addObject(value);
}

// Gives null when there is no director or no running scene, so callers must test the result.
kite::Scene* runningScene() {
    kite::Director* director = kite::Director::existing();
    return director ? director->runningScene() : nullptr;
}

}  // namespace

QX_LayerRoleDetail::QX_LayerRoleDetail() {
    // The record is fetched before the panel starts its replies: the 10142 case shows the record's
    // name and so relies on the record having handled that reply first.
    QX_RoleData::getInstance();
    replies_.start();
    setShowRoleInfoPanel(true);
    QX_LayerRoleInfoHeader::setMenuEnable(false, kName);
}

// Undoes the constructor's call under the same name. Because the pair sits in constructor and
// destructor, the header's buttons come back even when init fails.
QX_LayerRoleDetail::~QX_LayerRoleDetail() { QX_LayerRoleInfoHeader::setMenuEnable(true, kName); }

const kite::LayoutDeclaration& QX_LayerRoleDetail::declaration() {
    typedef QX_LayerRoleDetail D;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<D>()
                                                    .member("m_pRoleName", &D::m_pRoleName)
                                                    .member("m_pRoleLevel", &D::m_pRoleLevel)
                                                    .member("m_pRoleExp", &D::m_pRoleExp)
                                                    .member("m_pRoleVip", &D::m_pRoleVip)
                                                    .member("m_pRoleCard", &D::m_pRoleCard)
                                                    .member("m_pRoleFrame", &D::m_pRoleFrame)
                                                    .member("m_pPanel", &D::m_pPanel)
                                                    .member("m_pCmdBtn", &D::m_pCmdBtn).on("onCmdClicked")
                                                    .menuHandler("onCloseClick", &D::onCloseClick)
                                                    .menuHandler("onVipClick", &D::onVipClick)
                                                    .controlHandler("onChangeHeadClicked", &D::onChangeHeadClicked)
                                                    .controlHandler("onChangeNameClicked", &D::onChangeNameClicked)
                                                    .controlHandler("onCmdClicked", &D::onCmdClicked)
                                                    .build();
    return decl;
}

bool QX_LayerRoleDetail::init() {
    if (!QX_ResWindow::init()) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    kite::Node* root = loadResource(kLayout);
    if (root != nullptr) addChild(root);
    // The command button stays hidden, and its handler does nothing.
    NSGameHelper::setShown(m_pCmdBtn, false);
    if (m_pPanel != nullptr) {
        // Must exist before onResetWnd below, since initUnits places the rows in it.
        scroll_ = kite::ScrollView::create(m_pPanel->contentSize());
        scroll_->setDirection(kite::ScrollDirection::Vertical);
        m_pPanel->addChild(scroll_.get());
    }
    onResetWnd();
    return true;
}

// The search starts at the parent, so a panel passed in does not find itself; a null node gives
// null.
QX_LayerRoleDetail* QX_LayerRoleDetail::nearest(kite::Node* node) {
    for (kite::Node* n = node ? node->parent() : nullptr; n != nullptr; n = n->parent())
        if (QX_LayerRoleDetail* panel = dynamic_cast<QX_LayerRoleDetail*>(n)) return panel;
    return nullptr;
}

void QX_LayerRoleDetail::onResetWnd() {
    QX_RoleData* r = QX_RoleData::getInstance();
    NSGameHelper::setText(m_pRoleName, r->getName());
    char text[96];
    std::snprintf(text, sizeof text, "等级：%d", static_cast<int>(r->getLevel()));
    NSGameHelper::setText(m_pRoleLevel, text);
    // The experience table holds running totals, so the label shows progress within the level.
    // With 5000 at the previous step, 7000 at the next and 5600 owned, it reads 600/2000. Signed
    // 64-bit values keep a total below the previous step negative instead of wrapping round.
    const long long previous = r->getExpByLevel(r->getLevel() - 1);
    const long long next = r->getExpByLevel(r->getLevel());
    std::snprintf(text, sizeof text, "经验：%lld/%lld", static_cast<long long>(r->getEXP()) - previous, next - previous);
    NSGameHelper::setText(m_pRoleExp, text);
    // The temporary string lives until the end of the statement, long enough for snprintf to read
    // it.
    std::snprintf(text, sizeof text, "VIP等级：%s", QX_RoleData::getVipShowName(r->getVipLevel()).c_str());
    NSGameHelper::setText(m_pRoleVip, text);
    drawPortrait();
    initUnits();
}

void QX_LayerRoleDetail::drawPortrait() {
    QX_RoleData* r = QX_RoleData::getInstance();
    NSGameHelper::setRoleIcon(m_pRoleCard, r->getSex() != 0, r->getHead(), r->getTitle());
}

// Builds a fresh container on every call instead of changing the old one. Settings {6, 2, 9} give
// music, logout and clear cache with tags 0, 1 and 2: the unknown kind 2 takes no row and leaves
// no gap. A kind that appears twice gets two rows.
void QX_LayerRoleDetail::initUnits() {
    kite::RefPtr<kite::Node> container(kite::Layer::create());
    // addNodeToLayer counts and tags with this field, so it has to start at 0 for each new
    // container.
    rowCount_ = 0;
    QX_RoleData* r = QX_RoleData::getInstance();
    const unsigned char* settings = r->getSettings();
    int count = r->getSettinglength();
    if (count > QX_RoleData::kMaxSettings) count = QX_RoleData::kMaxSettings;  // the block holds no more
    for (int i = 0; i < count; ++i) addNodeToLayer(container.get(), settings[i]);
    addNodeToLayer(container.get(), kKindClearCache);

    const kite::Size panel = m_pPanel ? m_pPanel->contentSize() : kite::Size();
    // Every row gets the height of the music row, whatever its kind, so a new kind of row has to
    // fit that height.
    const float rowHeight = QX_NodeUnitMusic::getUnitSize().height;
    const float height = rowCount_ * rowHeight;
    container->setContentSize(kite::Size(panel.width, height));
    int i = 0;
    for (kite::Node* row : container->children()) {
        // The first child is at the top. Three rows of 80 make a height of 240, with centres at
        // 200, 120 and 40.
        row->setPosition(panel.width / 2.0f, (rowCount_ - i - 0.5f) * rowHeight);
        ++i;
    }
    // Keeps the container reachable through getRowLayer even when the layout gave no panel and so
    // no scroll view.
    rows_ = container;
    if (scroll_) {
        scroll_->setContainer(container.get());
        scroll_->setContentSize(kite::Size(panel.width, height));
        // Starts the list at its top: a panel of 300 with 240 of rows gets offset 60, one with 500
        // of rows gets -200.
        scroll_->setContentOffset(kite::Point(0, panel.height - height));
    }
}

void QX_LayerRoleDetail::addNodeToLayer(kite::Node* layer, int kind) {
    if (layer == nullptr) return;
    QX_ResWindow* row = nullptr;
    switch (kind) {
        case kKindMusic: row = QX_NodeUnitMusic::create(); break;
        case kKindLogout: row = QX_NodeUnitLogout::create(); break;
        case kKindCode: row = QX_NodeUnitCode::create(); break;
        case kKindClearCache: row = QX_NodeUnitClearCache::create(); break;
        default: return;
    }
    // A row that could not be created is not counted, so the tags stay consecutive and the height
    // matches the children.
    if (row == nullptr) return;
    row->setTag(rowCount_);
    layer->addChild(row);
    ++rowCount_;
}

bool QX_LayerRoleDetail::sendgift_request(const char* code) {
    if (code == nullptr || *code == '\0') {
        msg()->showMessage("输入为空");
        return false;
    }
    // Sending comes before the waiting message and before the code is stored, so a refusal leaves
    // both untouched.
    if (!sendText(kGift, code)) {
        // Refused (not sent): nothing to wait for, and the code sent before stays the one remembered.
        QX_LOG("QX_LayerRoleDetail: the gift code was not sent");
        return false;
    }
    msg()->showMessage("", kGiftWait);
    // recvGift puts this code into its message for result 4, because the reply is not read for
    // one.
    lastCode_ = code;
    return true;
}

// Receives the edited text and sends it as request 10330.
void QX_LayerRoleDetail::setString(const char* text) {
    if (text == nullptr || *text == '\0') {
        msg()->showMessage("输入为空");
        return;
    }
    msg()->showMessage("", kEditWait);
    sendText(kTextRequest, text);
}

void QX_LayerRoleDetail::onCloseClick(kite::Object*) {
    removeFromParent(true);
}

void QX_LayerRoleDetail::onVipClick(kite::Object*) {
    kite::Scene* scene = runningScene();
    // The scene is tested before the window is created, as the window is added to the scene and
    // not to the panel.
    if (scene == nullptr) return;
    if (QX_LayerVipInfo* vip = QX_LayerVipInfo::create(this)) scene->addChild(vip, kDialogZ);
}

void QX_LayerRoleDetail::onChangeHeadClicked(kite::Object*, unsigned int) {
    // The chooser is a child of the panel, so closing the panel takes it along; the rename dialog
    // works the same way.
    if (QX_ChangeHead* chooser = QX_ChangeHead::create()) addChild(chooser, kDialogZ);
}

void QX_LayerRoleDetail::onChangeNameClicked(kite::Object*, unsigned int) {
    if (QX_LayerChangeName* dialog = QX_LayerChangeName::create()) addChild(dialog, kDialogZ);
}

void QX_LayerRoleDetail::onCmdClicked(kite::Object*, unsigned int) {}

void QX_LayerRoleDetail::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) return;
    switch (id) {
        case 10142:
            // The result byte is not looked at: after a refusal the record still has the old name,
            // and drawing it again changes nothing.
            NSGameHelper::setText(m_pRoleName, QX_RoleData::getInstance()->getName());
            break;
        case 10158: {
            // The head comes from the reply itself: the header and the chooser, which also set
            // the record's head, may be absent or registered after the panel.
            unsigned char result = 0;
            unsigned int head = 0;
            if (!b->readU8(&result)) return;
            if (result == 1) {
                if (!b->readU32(&head)) {
                    QX_LOG("QX_LayerRoleDetail: 10158 without head id");
                    return;
                }
                QX_RoleData::getInstance()->setHead(head);
            }
            // Results other than 1 also get here and draw the portrait again from the unchanged
            // record.
            drawPortrait();
            break;
        }
        case 10331: {
            msg()->removeALLMessage();
            unsigned char result = 0;
            if (!b->readU8(&result)) {
                QX_LOG("QX_LayerRoleDetail: 10331 without result");
                return;
            }
            if (result == 1) {
                msg()->showMessage("成功");
                // Reads the whole record again, settings block included, so the rows are rebuilt
                // too.
                onResetWnd();
                return;
            }
            // The text belongs to this function, which releases it with free after the message
            // call; without text no message is shown, and free accepts null.
            char* text = b->ReadString();
            if (text != nullptr) msg()->showMessage(" ", text, "确定");
            std::free(text);
            break;
        }
        case 12202: recvGift(b); break;
        default: break;
    }
}

// The bytes are a skipped u16, five u32 amounts, a u16 count with 6-byte item entries, then a u16
// count with 6-byte pet entries, so a gift with neither items nor pets takes 26 bytes. Unused
// fields are read as well, since each read moves the cursor to the next value.
void QX_LayerRoleDetail::readGiftRewards(QX_MsgBuffer* b, kite::ObjectArray* out) {
    if (b == nullptr || out == nullptr) return;
    unsigned short unused = 0;
    if (!b->readU16(&unused)) return;
    // The order of kAmountIds is the order of the amounts in the reply. Amounts 500, 0, 0, 20, 0
    // give two rewards: 500 of 30007 and 20 of 30008.
    for (unsigned short pseudo : kAmountIds) {
        unsigned int amount = 0;
        if (!b->readU32(&amount)) return;
        if (amount != 0) addReward(out, 1, pseudo, amount);
    }
    unsigned short n = 0;
    if (!b->readU16(&n)) return;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short item = 0, count = 0;
        unsigned char a = 0, c = 0;
        // The || chain reads the fields from left to right and stops at the first failure, so an
        // entry is added only when all its fields were read.
        if (!b->readU16(&item) || !b->readU8(&a) || !b->readU8(&c) || !b->readU16(&count)) return;
        addReward(out, 1, item, count);
    }
    unsigned short m = 0;
    if (!b->readU16(&m)) return;
    for (unsigned int i = 0; i < m; ++i) {
        unsigned short x = 0, y = 0, pet = 0;
        if (!b->readU16(&x) || !b->readU16(&y) || !b->readU16(&pet)) return;
        // A pet entry carries no count, so each one is a single pet; the same pet twice gives two
        // rewards.
        addReward(out, 2, pet, 1);
    }
}

void QX_LayerRoleDetail::recvGift(QX_MsgBuffer* b) {
    // Ends the wait first; called later, it would remove the result message as well.
    msg()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_LayerRoleDetail: 12202 without result");
        msg()->showMessage("检查网络");
        return;
    }
    switch (result) {
        case 1: {
            kite::ObjectArray* rewards = kite::ObjectArray::create();
            readGiftRewards(b, rewards);
            // The item notice and the sound follow even when the reward window could not be
            // created.
            if (QX_LayerRewardMore* window = QX_LayerRewardMore::create(rewards)) pushWindow(window, false);
            vqGetItem(rewards, "礼包兑换");
            // The path is a temporary string that lives until playEffect returns.
            QX_Audio::getInstance()->playEffect(
                QX_GameInfo::GetConfigValue("BGM.xml", kGiftSoundEntry, "filepath").c_str(), false);
            return;
        }
        case 2: msg()->showMessage("此礼包激活码已经被使用！"); return;
        case 3: msg()->showMessage("礼包激活码无效"); return;
        case 4:
            lastCode_ = std::string("您已经获得过") + lastCode_;
            msg()->showMessage(lastCode_.c_str());
            return;
        case 5: msg()->showMessage("未知错误"); return;
        case 6: msg()->showMessage("请求超时"); return;
        case 7: msg()->showMessage("当前服务器不可使用"); return;
        case 8: msg()->showMessage("已使用与此类型互斥的礼包激活码"); return;
        case 9: msg()->showMessage("不在可使用期限内"); return;
        // An unknown result gets the same network message as a reply without a result byte.
        default: msg()->showMessage("检查网络"); return;
    }
}

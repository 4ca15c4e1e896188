/*
 * Shows one friend with his homestead pet and markers, and handles comparing teams, chatting and
 * deleting. setData() keeps the record and onResetWnd() fills the widgets from it; after
 * onEnter(), tick() repeats only the marker part through updateAddStatus(). Deletion takes two
 * steps: onDelClicked() notes the role ID and asks for confirmation, then onDeleteConfirmed()
 * leads to tryDeleteFriend(), which sends the request for the noted ID.
 */
#include "QX_NodeFriendInformation.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_ClientSocket.h"
#include "QX_FriendMgr.h"
#include "QX_FriendRowHelpers.h"
#include "QX_LayerChatList.h"
#include "QX_Message.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"

// The delete and chat handlers are bound with controlHandler() because they take an events
// argument besides the sender; a menu handler takes the sender alone.
const kite::LayoutDeclaration& QX_NodeFriendInformation::declaration() {
    typedef QX_NodeFriendInformation L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("size", &L::size)
                                                 .size(600, 120)
                                                 .member("roleIcon", &L::roleIcon)
                                                 .member("roleLevel", &L::roleLevel)
                                                 .member("m_pBtHeadInfo", &L::m_pBtHeadInfo)
                                                 .on("onRoleInfoClicked")
                                                 .member("roleName", &L::roleName)
                                                 .member("fightPower", &L::fightPower)
                                                 .member("NodeJiaYuan", &L::NodeJiaYuan)
                                                 .member("IconMonster", &L::IconMonster)
                                                 .member("IconFrame", &L::IconFrame)
                                                 .member("star1", &L::star1)
                                                 .member("star2", &L::star2)
                                                 .member("star3", &L::star3)
                                                 .member("star4", &L::star4)
                                                 .member("star5", &L::star5)
                                                 .member("star6", &L::star6)
                                                 .member("star7", &L::star7)
                                                 .member("m_pBtGoFriendHome", &L::m_pBtGoFriendHome)
                                                 .member("gold", &L::gold)
                                                 .member("badge", &L::badge)
                                                 .menuHandler("onRoleInfoClicked", &L::onRoleInfoClicked)
                                                 .controlHandler("onDelClicked", &L::onDelClicked)
                                                 .controlHandler("onChatClicked", &L::onChatClicked)
                                                 .build();
    return d;
}

QX_NodeFriendInformation* QX_NodeFriendInformation::create(QX_DataFriend* record) {
    if (record == nullptr) return nullptr;
    QX_NodeFriendInformation* row = create();
    // A null row means that making it failed, so there is nothing to fill and the caller gets the
    // null.
    if (row != nullptr) row->setData(record);
    return row;
}

bool QX_NodeFriendInformation::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_NodeFriendInformation::setData(QX_DataFriend* record) {
    // A null record changes nothing: the row goes on showing the friend it had.
    if (record == nullptr) return;
    record_ = record;
    onResetWnd();
}

kite::Size QX_NodeFriendInformation::getNodeSize() const { return size ? size->contentSize() : kite::Size(); }

kite::Size QX_NodeFriendInformation::getUISize() { return QX_FriendRowHelpers::cachedSize<QX_NodeFriendInformation>(); }

void QX_NodeFriendInformation::onEnter() {
    QX_ResWindow::onEnter();
    // Without this the markers would change only when onResetWnd() runs.
    schedule(KITE_TICK(QX_NodeFriendInformation::tick));
}

void QX_NodeFriendInformation::tick(float dt) {
    QX_ResWindow::tick(dt);
    // Only the markers are refreshed here; name, power and pet wait for the next onResetWnd().
    updateAddStatus();
}

void QX_NodeFriendInformation::onResetWnd() {
    if (!record_) return;
    NSGameHelper::setRoleIcon(roleIcon.get(), record_->getIsMale(), record_->getHead(), record_->getTitle());
    QX_FriendRowHelpers::showPowerAndLevel(fightPower.get(), roleLevel.get(), *record_);
    NSGameHelper::setText(roleName.get(), record_->name);
    NSGameHelper::setShown(NodeJiaYuan, false);
    // A non-zero logout time stands for an offline friend. The grey is applied after setRoleIcon()
    // has set up the head.
    if (record_->getLogoutTime() != 0 && roleIcon) roleIcon->setColor(kite::Color3B(68, 68, 68));
    // Done before the pet part, whose early return for an unknown pet would otherwise skip the
    // markers.
    updateAddStatus();
    QX_PetTemplate* pet = QX_PetMgr::getInstance()->getPetTemplateByID(record_->getMonsterTID());
    if (pet == nullptr) {
        setStar(0);
        NSGameHelper::setShown(IconMonster, false);
        return;
    }
    setStar(pet->getPetStar());
    // The face changes with every ten ranks: rank 9 gives 9 / 10 + 1 = 1, rank 10 gives 2 and rank
    // 25 gives 3. If no frame comes back, the picture and its tint stay as they were.
    if (kite::SpriteFrame* face = NSGameHelper::createSpriteFrame(pet->getPetFace(record_->getRank() / 10 + 1))) {
        NSGameHelper::setFrame(IconMonster.get(), face);
        NSGameHelper::setHeadFrame(IconFrame.get(), pet->getPetStar(), 0, record_->getRank(), true);
        QX_ClientSocket* socket = QX_ClientSocket::getInstance();
        // Without a socket the time counts as 0, so any non-zero cooling second greys the pet.
        const unsigned int now = socket ? socket->getServerTime() : 0;
        if (IconMonster) {
            // Grey lasts until the cooling second is reached: with 1060 stored, the pet is grey at
            // 1059 and white at 1060. White is set explicitly because the sprite may still carry
            // the grey of an earlier refresh.
            IconMonster->setColor(now < record_->getMatingCoolSecond() ? kite::Color3B(68, 68, 68)
                                                                       : kite::Color3B(255, 255, 255));
        }
    }
    NSGameHelper::setShown(IconMonster, true);
    NSGameHelper::setShown(IconFrame, true);
}

void QX_NodeFriendInformation::updateAddStatus() {
    if (!record_) return;
    NSGameHelper::setShown(gold, record_->getCanGold());
    NSGameHelper::setShown(badge, record_->getCanBadge());
}

void QX_NodeFriendInformation::setStar(unsigned char n) {
    if (n > 6) return;
    const std::vector<kite::Sprite*> all = stars();
    // For n = 3 the indexes 0 to 2 pass, so star1 to star3 appear and star4 to star7 are hidden; n
    // = 0 hides them all, as the branch without a pet needs.
    for (size_t i = 0; i < all.size(); ++i) NSGameHelper::setShown(all[i], i < n);
}

void QX_NodeFriendInformation::onRoleInfoClicked(kite::Object*) { QX_FriendRowHelpers::compareWith(record_.get()); }

void QX_NodeFriendInformation::onDelClicked(kite::Object*, unsigned int) {
    if (!record_) return;
    const std::string text = "训练师, 请确认是否删除好友" + record_->name + "？";
    // The ID is copied now, so confirming deletes the friend named in the box even if setData()
    // has given the row another record meanwhile.
    deleting_ = record_->getRoleID();
    QX_Message::sharedQX_Message()->showMessage(
        "删除好友", text.c_str(), "确定", "取消", this,
        static_cast<kite::ObjectHandler>(&QX_NodeFriendInformation::onDeleteConfirmed), nullptr);
}

void QX_NodeFriendInformation::onDeleteConfirmed(kite::Object*) { tryDeleteFriend(); }

void QX_NodeFriendInformation::tryDeleteFriend() {
    // Zero means that no deletion is waiting to be sent.
    if (deleting_ == 0) return;
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    QX_FriendMgr::sendfriend_delete(1, deleting_);
    // Cleared after sending, so a repeated confirmation finds nothing to send.
    deleting_ = 0;
}

void QX_NodeFriendInformation::onChatClicked(kite::Object*, unsigned int) {
    if (!record_) return;
    QX_LayerChatList::PersonChatSence(record_->getRoleID(), record_->name.c_str());
}

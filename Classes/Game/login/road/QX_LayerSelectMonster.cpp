/*
 * Lets the player pick one of three pets and turns the choice into a claim or into a step of role
 * creation. A click only moves the selection; the enter button hands the selected index to
 * goGeneralStep(), which looks up the type id and passes it to an enclosing role-creation page or
 * sends it to the server. Replies come back through onMsgRecv(), which decides the next scene. The
 * fight reply is awaited from init() on, the claim reply only from the moment a claim is made.
 */
#include "QX_LayerSelectMonster.h"

#include "NSDebugSpace.h"
#include "NSGameHelper.h"
#include "QX_GameLogin.h"
#include "QX_LayerSelectPetConfirm.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_RoleLayerSelectPartner.h"
#include "QX_SceneGame.h"
#include "QX_SceneLoading.h"
#include "QX_SceneRoleCreate.h"
#include "QX_ServerList.h"
#include "SocketResponse.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {
// Indexed by the selected pet, so the order must follow the pets, and the names must match the
// timelines listed in declaration().
const char* const kChoose[] = {"choose1", "choose2", "choose3"};
const float kClaimWaitSeconds = 5.0f;
QX_Message* messages() { return QX_Message::sharedQX_Message(); }
}  // namespace

// Ties the names used in the layout to members, handlers and timelines. The table is built on the
// first call and shared by all windows of this class. A string here must be changed together with
// the layout, whereas the C++ member behind it can be renamed freely.
const kite::LayoutDeclaration& QX_LayerSelectMonster::declaration() {
    typedef QX_LayerSelectMonster W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pSpriteNameBG1", &W::m_pSpriteNameBG1)
                                                    .member("m_pSpriteNameBG2", &W::m_pSpriteNameBG2)
                                                    .member("m_pSpriteNameBG3", &W::m_pSpriteNameBG3)
                                                    .member("m_pSpriteBG1", &W::m_pSpriteBG1)
                                                    .member("m_pSpriteBG2", &W::m_pSpriteBG2)
                                                    .member("m_pSpriteBG3", &W::m_pSpriteBG3)
                                                    .member("m_pSpriteCard1", &W::m_pSpriteCard1)
                                                    .member("m_pSpriteCard2", &W::m_pSpriteCard2)
                                                    .member("m_pSpriteCard3", &W::m_pSpriteCard3)
                                                    .menuHandler("onClickOne", &W::onClickOne)
                                                    .menuHandler("onClickTwo", &W::onClickTwo)
                                                    .menuHandler("onClickThree", &W::onClickThree)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .controlHandler("onEnterClicked", &W::onEnterClicked)
                                                    .timeline("choose1", 1.0f)
                                                    .timeline("choose2", 1.0f)
                                                    .timeline("choose3", 1.0f)
                                                    .build();
    return decl;
}

kite::Scene* QX_LayerSelectMonster::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    // If the window cannot be created the scene is still returned, only empty; null means that the
    // scene itself failed.
    if (QX_LayerSelectMonster* window = create()) s->addChild(window);
    setTestScene(s, "QX_LayerSelectMonster");
    return s;
}

// Hands timelines_ to the shared reader together with the layout, because init() and choose() work
// with that manager afterwards.
kite::Node* QX_LayerSelectMonster::loadResource(const char* file) {
    return QX_RoleLayerSelectPartner::readWithTimelines(this, file, timelines_);
}

bool QX_LayerSelectMonster::init() {
    if (!QX_ResWindow::init()) return false;
    fightReply_.start();
    kite::Node* root = loadResource(kLayout);
    QX_RoleLayerSelectPartner::repeatChoiceTimelines(timelines_.get());
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    if (root != nullptr) addChild(root);
    // Comes after the loading, since it works on the nodes and timelines bound there. It makes the
    // picture agree with index_ from the start. If the layout failed to load, the null checks in
    // choose() let init() go on.
    choose(0);
    typeIds_ = QX_RoleLayerSelectPartner::readFirstCards();
    return true;
}

// The index must be 0 to 2, as it reaches kChoose unchecked; the callers in this class pass
// constants. For choose(1) the second pet's three nodes get opacity 255, the other six get 100,
// and "choose2" runs.
void QX_LayerSelectMonster::choose(int index) {
    index_ = index;
    // One row for each pet: name background, background and card. A node the layout did not supply
    // is null and is skipped below.
    kite::Node* nodes[3][3] = {{m_pSpriteNameBG1, m_pSpriteBG1, m_pSpriteCard1},
                               {m_pSpriteNameBG2, m_pSpriteBG2, m_pSpriteCard2},
                               {m_pSpriteNameBG3, m_pSpriteBG3, m_pSpriteCard3}};
    for (int pet = 0; pet < 3; ++pet)
        for (kite::Node* n : nodes[pet])
            if (n != nullptr) n->setOpacity(pet == index ? 255 : 100);
    if (timelines_) timelines_->runSequence(kChoose[index]);
}

void QX_LayerSelectMonster::onClickOne(kite::Object*) { choose(0); }
void QX_LayerSelectMonster::onClickTwo(kite::Object*) { choose(1); }
void QX_LayerSelectMonster::onClickThree(kite::Object*) { choose(2); }
void QX_LayerSelectMonster::onEnterClicked(kite::Object*, unsigned int) { goGeneralStep(static_cast<unsigned short>(index_)); }

void QX_LayerSelectMonster::goGeneralStep(unsigned short index) {
    // The list comes from the configuration and may be shorter than the three pets on screen: with
    // two entries, index 2 ends here and nothing is sent.
    if (index >= typeIds_.size()) {
        QX_LOG("QX_LayerSelectMonster: no pet is configured at index %d", index);
        return;
    }
    const unsigned short typeId = typeIds_[index];
    // With the flag unset the window may lie inside a role-creation page, so its ancestors are
    // searched and the nearest such page takes the pet in place of a claim. With the flag set, or
    // with no such page above, the pet is claimed from the server.
    if (!QX_ServerList::getInstance()->getisCreateRole()) {
        for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
            if (QX_SceneRoleCreate* page = dynamic_cast<QX_SceneRoleCreate*>(n)) {
                page->onMonsterSeleted(typeId);
                return;
            }
        }
    }
    claim(typeId);
}

void QX_LayerSelectMonster::registerClaimReply() { claimReply_.start(); }

void QX_LayerSelectMonster::claim(unsigned short typeId) {
    // Registered before the request goes out, so that even a very quick reply finds its receiver.
    registerClaimReply();
    // The claim reply takes this box down again through removeALLMessage().
    messages()->showMessage("", kClaimWaitSeconds);
    QX_Request::send(kClaim, [=](QX_MsgBuffer& b) { b.writeU16(typeId); });
}

void QX_LayerSelectMonster::onCloseClick(kite::Object*) {
    // With the flag set the window refuses to close, so the player cannot leave it this way
    // without a pet.
    if (QX_ServerList::getInstance()->getisCreateRole()) {
        messages()->showMessage("请带上一个精灵吧");
        return;
    }
    popWindow(false);
}

// Both registrations deliver here, and the message id tells them apart. It has to be read first,
// because the fields of either reply follow it in the buffer.
void QX_LayerSelectMonster::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) {
        QX_LOG("QX_LayerSelectMonster::onMsgRecv: a reply without a message id");
        return;
    }
    if (id == kClaimReplyId) {
        // Stopped before the result is looked at, so a cut or refused reply ends the registration
        // as well; the next claim starts it again.
        claimReply_.stop();
        messages()->removeALLMessage();
        unsigned char result = 0;
        if (!b->readU8(&result)) {
            QX_LOG("QX_LayerSelectMonster: the claim reply is cut");
            return;
        }
        if (result == 1) {
            QX_LOG("pet select succeed.");
            QX_GameLogin::replaceRootWith(QX_SceneLoading::scene());
            return;
        }
        // A refusal leaves the window open, so another pet can be chosen and claimed.
        QX_LOG("pet select failed. errcode:%d", result);
        if (result == 2) messages()->showMessage("已经领取过了.");
        else if (result == 3) messages()->showMessage("该精灵不能领取.");
        else if (result == 4) messages()->showMessage("未知错误.");
    } else if (id == kFightReplyId) {
        // Laid out as the message is: a byte, the 16-bit flag, the record.
        unsigned char leading = 0;
        unsigned short flag = 0;
        // The flag is read only if the leading byte was there. A cut message and a flag of 0 end
        // alike: record stays null and the loading scene follows.
        const bool read = b->readU8(&leading) && b->readU16(&flag);
        recvfight* record = nullptr;
        if (read && flag != 0) {
            QX_NetStructFight reader;
            record = reader.recvfight_request(b);
        }
        // The loading scene is the fallback twice over: when there is no record, and when no
        // battle scene could be made from one. Unlike the claim, this replaces just the running
        // scene and does not go back to the root first.
        kite::Scene* next = record != nullptr ? QX_SceneGame::scene(record) : nullptr;
        kite::Director::getInstance()->replaceScene(next != nullptr ? next : QX_SceneLoading::scene());
    }
}

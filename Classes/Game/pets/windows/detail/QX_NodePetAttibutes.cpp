/*
 * Supplies the attribute panel either at once or after a server round trip. For an owned team pet
 * buildContent only sends the request; the reply comes through onMsgRecv to recvpet_detail, which
 * adds the panel and lays out the section and its page again.
 */
#include "QX_NodePetAttibutes.h"

#include "NSGameHelperNodes.h"
#include "QX_LayerPetAttibutes.h"
#include "QX_LayerPetProperty.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetDetailReply.h"
#include "QX_PetMgr.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"

bool QX_NodePetAttibutes::init() {
    if (!QX_NodeDeploy::init()) return false;
    replies_.start();
    return true;
}

void QX_NodePetAttibutes::buildContent() {
    if (!pet_) return;
    if (pet_->getPetID() != 0 && QX_TeamData::getInstance()->checkInTeam(pet_.get())) {
        QX_Message::sharedQX_Message()->showMessage("", 15);
        QX_PetMgr::sendpet_detail(pet_->getPetID());
        // Leaves the section open without content until the reply arrives.
        return;
    }
    setContent(QX_LayerPetAttibutes::create(pet_.get()));
}

void QX_NodePetAttibutes::onMsgRecv(kite::Object*, SocketResponse* response) {
    // The waiting message goes first, so even an empty reply removes it.
    QX_Message::sharedQX_Message()->removeALLMessage();
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id) || id != QX_PetMgr::kPetDetail.replyId) return;
    recvpet_detail(b);
}

void QX_NodePetAttibutes::recvpet_detail(QX_MsgBuffer* b) {
    if (!pet_ || !QX_PetDetailReply::read(b, pet_->getPetID())) return;
    // An existing panel is kept, so a repeated reply adds no second one.
    if (getContent() == nullptr) setContent(QX_LayerPetAttibutes::create(pet_.get()));
    onResetWnd();
    if (QX_LayerPetProperty* page = NSGameHelper::findAncestor<QX_LayerPetProperty>(this)) {
        // The section's height has just changed, so the page is restacked before its offset is
        // taken from the new height.
        page->sort();
        page->resetOffset();
    }
}

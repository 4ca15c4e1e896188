/*
 * Shows one pet of a team comparison with its name and icon, and asks the server for its details
 * on a click. init copies what it needs from the pet and builds the row. A click starts listening
 * and sends the request; onMsgRecv then reads the reply, stops listening and opens the detail view
 * on the surrounding QX_SceneTeamCompare.
 */
#include "QX_NodeTeamCompare_Old.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerEqCompare.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePet.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_SceneTeamCompare.h"
#include "QX_TeamCompareDetail.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeTeamCompare_Old::declaration() {
    typedef QX_NodeTeamCompare_Old C;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<C>()
                                                 .member("name", &C::name)
                                                 .member("m_pNodeIcon", &C::m_pNodeIcon)
                                                 .menuHandler("onDel1Clicked", &C::onDel1Clicked)
                                                 .menuHandler("onDel2Clicked", &C::onDel2Clicked)
                                                 .build();
    return d;
}

// Fails on a null pet. The position moves the loaded root and not the window itself, and the
// unnamed int is ignored. The pet pointer is not kept, so its type and name are stored.
bool QX_NodeTeamCompare_Old::init(QX_PetData* pet, const kite::Point& position, int) {
    if (pet == nullptr || !QX_ResWindow::init()) return false;
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    typeId_ = pet->getPetTypeID();
    displayName_ = pets->getPetRealName(typeId_, pet->getPetQuallity());
    // Binds name and m_pNodeIcon, so it has to come before they are used.
    kite::Node* root = loadResource(kLayoutFile);
    NSGameHelper::setText(name, displayName_);
    if (name) {
        // The colour follows the template's star, while the name text follows the pet's quality; a
        // type without a template counts as star 0.
        QX_PetTemplate* t = pets->getPetTemplateByID(typeId_);
        NSGameHelper::setQualityColor(name, t ? t->getPetStar() : 0);
    }
    if (root) {
        root->setPosition(position);
        addChild(root);
    }
    if (m_pNodeIcon) {
        if (QX_NodePet* icon = QX_NodePet::create(typeId_, static_cast<short>(pet->getPetLevel()),
                                                  static_cast<short>(pet->getPetQuallity()), true)) {
            icon->showLevel(false);
            icon->showName(false);
            m_pNodeIcon->addChild(icon);
        }
    }
    return true;
}

void QX_NodeTeamCompare_Old::onDel2Clicked(kite::Object* sender) { onDel1Clicked(sender); }

void QX_NodeTeamCompare_Old::onDel1Clicked(kite::Object*) {
    // Listening begins before the request goes out, so the reply cannot arrive unheard.
    replies_.start();
    const bool own = roleId_ == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID());
    // The player's own team is requested with server 0, another player's with the last server id
    // kept by QX_TeamData.
    const unsigned short server = own ? 0 : QX_TeamData::getInstance()->getLastServerID();
    QX_TeamData::sendpet_view_other_dtl(roleId_, server);
}

void QX_NodeTeamCompare_Old::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Other replies are passed over and leave the registration running. The id is read first, and
    // detail.read goes on with the same buffer.
    if (!b->readReplyId(id) || id != kDetailReplyId) return;
    QX_TeamCompareDetail detail;
    detail.read(b, typeId_);
    replies_.stop();
    // The view goes on the comparison layer and not on this row. Without such an ancestor the
    // reply has been used up and only the log tells of it.
    QX_SceneTeamCompare* layer = NSGameHelper::findAncestor<QX_SceneTeamCompare>(this);
    if (layer == nullptr) {
        QX_LOG("team detail: the row is in no comparison layer; nothing shown");
        return;
    }
    kite::RefPtr<kite::ObjectArray> items = kite::ObjectArray::create();
    QX_LayerEqCompare* view = QX_LayerEqCompare::create(detail.slotPointers(), items.get(), detail.startIndex,
                                                        detail.name.c_str(), detail.firstValue, detail.secondValue);
    if (view) layer->addChild(view);
}

// One pet row of the team comparison ("res/formation_node_compare.ccbi"): the
// pet's name coloured by its template's star and its icon. Touching it asks for
// the whole formation of the row's role (10442; server 0 for the player's own
// role, else the server last viewed) and, on 10443, opens the equipment view of
// that formation over the nearest comparison layer, starting at this row's pet.
// The row listens for 10443 only from its touch to that reply.
#pragma once

#include <string>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PetData;
class SocketResponse;
namespace kite {
class TtfLabel;
}

class QX_NodeTeamCompare_Old : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeTeamCompare_Old> {
public:
    static constexpr const char* kLayoutFile = "res/formation_node_compare.ccbi";
    static constexpr unsigned short kDetailReplyId = 10443;

    // A row of the pet at the position (the flag has no effect), or null without a pet.
    static QX_NodeTeamCompare_Old* create(QX_PetData* pet, const kite::Point& position, int flag) {
        return kite::createAutoreleased<QX_NodeTeamCompare_Old>(pet, position, flag);
    }
    static const kite::LayoutDeclaration& declaration();
    using QX_ResWindow::init;
    virtual bool init(QX_PetData* pet, const kite::Point& position, int flag);

    void onDel1Clicked(kite::Object* sender);
    void onDel2Clicked(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    unsigned int getRoleID() const { return roleId_; }
    void setRoleID(unsigned int id) { roleId_ = id; }
    unsigned short getTypeID() const { return typeId_; }
    const std::string& getDisplayName() const { return displayName_; }
    bool isWaitingForDetail() const { return replies_.isStarted(); }

protected:
    QX_NodeTeamCompare_Old() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::TtfLabel* name = nullptr;  // nodes of the row's own layout
    kite::Node* m_pNodeIcon = nullptr;
    unsigned int roleId_ = 0;
    unsigned short typeId_ = 0;
    std::string displayName_;
    QX_ReplyRegistration replies_{this, &QX_NodeTeamCompare_Old::onMsgRecv, {kDetailReplyId}};
};

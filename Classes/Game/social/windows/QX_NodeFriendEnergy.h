// A friend on the energy page ("res/friend_node_energy.ccbi"): gift energy
// (11741, the button off at once), collect his gift (11744, not at full
// energy nor without collections left), compare teams.
#pragma once

#include "QX_DataFriend.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

// A row tied to one friend's record by setData(). It passes itself to DeclaredLayout, so the
// template works with this class's own static kLayout and declaration().
class QX_NodeFriendEnergy : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeFriendEnergy> {
public:
    KITE_CREATE(QX_NodeFriendEnergy)
    static constexpr const char* kLayout = "res/friend_node_energy.ccbi";
    static QX_NodeFriendEnergy* create(QX_DataFriend* record);
    static const kite::LayoutDeclaration& declaration();
    bool init() override;
    void setData(QX_DataFriend* record);
    // Lends a raw pointer without passing on ownership; it is null until a record has been set.
    QX_DataFriend* getData() const { return record_.get(); }
    kite::Size getNodeSize() const;
    // Static, so the size can be asked for before a row exists; getNodeSize() asks one particular
    // row.
    static kite::Size getUISize();
    void onResetWnd() override;

    void onRoleInfoClicked(kite::Object* sender);
    void onGiveEnergyClicked(kite::Object* sender);
    void onSendEnergyClicked(kite::Object* sender);

    // These getters lend pointers to widgets that the RefPtr fields hold.
    kite::MenuItem* getSendButton() const { return m_pBtSendEnergy.get(); }
    kite::MenuItem* getGiveButton() const { return m_pBtGiveEnergy.get(); }
    kite::TtfLabel* getStatus() const { return status.get(); }

private:
    kite::RefPtr<kite::Node> size;
    kite::RefPtr<kite::Sprite> roleIcon;
    kite::RefPtr<kite::TtfLabel> m_pNodeLevel;
    kite::RefPtr<kite::TtfLabel> roleName;
    kite::RefPtr<kite::TtfLabel> fightPower;
    kite::RefPtr<kite::TtfLabel> status;
    kite::RefPtr<kite::MenuItem> m_pBtSendEnergy;
    kite::RefPtr<kite::MenuItem> m_pBtGiveEnergy;
    // The counted reference keeps the record alive for this row, even if a list drops it
    // meanwhile.
    kite::RefPtr<QX_DataFriend> record_;
};

// A candidate (mode 1, invite: 11708) or a friend request (mode 2, agree
// 11714 or refuse 11716, the request leaving the manager's list at once) on
// the friend window's pages ("res/friend_node_unit.ccbi").
#pragma once

#include "QX_DataFriend.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

// One class serves both pages, and mode_ decides which buttons and status text appear.
// create(record) gives a row in mode 1, so a request row needs setMode(2) afterwards.
class QX_NodeFriendInvite : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeFriendInvite> {
public:
    KITE_CREATE(QX_NodeFriendInvite)
    static constexpr const char* kLayout = "res/friend_node_unit.ccbi";
    // onAddClicked() refuses as soon as the friend list holds this many entries.
    static constexpr size_t kMaxFriends = 100;
    static QX_NodeFriendInvite* create(QX_DataFriend* record);
    static const kite::LayoutDeclaration& declaration();
    bool init() override;
    void setData(QX_DataFriend* record);
    QX_DataFriend* getData() const { return record_.get(); }
    kite::Size getNodeSize() const;
    static kite::Size getUISize();
    void onResetWnd() override;
    void setMode(int mode);
    int getMode() const { return mode_; }
    // Touches only the two button groups and the add button's state; the labels are left to
    // onResetWnd().
    void updateMode();

    void onRoleInfoClicked(kite::Object* sender);
    void onAddClicked(kite::Object* sender);
    void onAgreeClicked(kite::Object* sender);
    void onRefuseClicked(kite::Object* sender);

    kite::TtfLabel* getStatus() const { return status.get(); }
    kite::MenuItem* getAddButton() const { return btAdd.get(); }

private:
    // Shared by the agree and refuse handlers, which differ only in the message sent.
    void answerRequest(bool agree);

    kite::RefPtr<kite::Node> cellSize;
    kite::RefPtr<kite::Sprite> roleIcon;
    kite::RefPtr<kite::TtfLabel> roleName;
    kite::RefPtr<kite::TtfLabel> fightPower;
    kite::RefPtr<kite::TtfLabel> roleLevel;
    kite::RefPtr<kite::TtfLabel> status;
    kite::RefPtr<kite::Node> nodeAdd;
    kite::RefPtr<kite::MenuItem> btAdd;
    kite::RefPtr<kite::Node> m_pNodeMsg;
    // Also identifies the request to remove: answerRequest() looks for this same object in the
    // manager's list.
    kite::RefPtr<QX_DataFriend> record_;
    int mode_ = 1;
};

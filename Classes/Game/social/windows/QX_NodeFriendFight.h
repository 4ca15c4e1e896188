// A friend on the fights page ("res/friend_node_battle.ccbi"): challenge him
// (11704, while he can be fought), compare teams.
#pragma once

#include "QX_DataFriend.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

// A row starts with no record and empty widget fields. With create(record), the layout is loaded
// first and setData() supplies the friend afterwards.
class QX_NodeFriendFight : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeFriendFight> {
public:
    KITE_CREATE(QX_NodeFriendFight)
    static constexpr const char* kLayout = "res/friend_node_battle.ccbi";
    static QX_NodeFriendFight* create(QX_DataFriend* record);
    static const kite::LayoutDeclaration& declaration();
    bool init() override;
    void setData(QX_DataFriend* record);
    QX_DataFriend* getData() const { return record_.get(); }
    kite::Size getNodeSize() const;
    static kite::Size getUISize();
    void onResetWnd() override;

    void onRoleInfoClicked(kite::Object* sender);
    void onFightClick(kite::Object* sender);

private:
    // Read by getNodeSize(), which answers a default Size while this is null.
    kite::RefPtr<kite::Node> size;
    kite::RefPtr<kite::Sprite> m_pSpriteRoleIcon;
    kite::RefPtr<kite::TtfLabel> m_pTTFLevel;
    kite::RefPtr<kite::TtfLabel> m_pTTFRoleName;
    kite::RefPtr<kite::TtfLabel> m_pTTFFightPower;
    // Enabled or disabled from the record's getCanFight() at each onResetWnd().
    kite::RefPtr<kite::MenuItem> m_pBtFight;
    // While this is null, onResetWnd() and onFightClick() return without doing anything.
    kite::RefPtr<QX_DataFriend> record_;
};

// A friend on the own-friends page ("res/friend_node_list.ccbi"): head,
// level, name, power, the grey head of an offline friend, the gold and badge
// markers of the homestead following the server clock, the homestead pet with
// its stars; compare teams, chat in private, delete (a confirm box, then 11730
// {u8 1, u32 role}).
#pragma once

#include <vector>

#include "QX_DataFriend.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

class QX_NodeFriendInformation : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeFriendInformation> {
public:
    KITE_CREATE(QX_NodeFriendInformation)
    static constexpr const char* kLayout = "res/friend_node_list.ccbi";
    static QX_NodeFriendInformation* create(QX_DataFriend* record);
    static const kite::LayoutDeclaration& declaration();
    bool init() override;
    void setData(QX_DataFriend* record);
    QX_DataFriend* getData() const { return record_.get(); }
    kite::Size getNodeSize() const;
    static kite::Size getUISize();
    void onResetWnd() override;
    void tick(float dt) override;
    void onEnter() override;
    void updateAddStatus();
    void setStar(unsigned char n);
    void tryDeleteFriend();
    void setIsMail(bool) {}

    void onRoleInfoClicked(kite::Object* sender);
    void onDelClicked(kite::Object* sender, unsigned int events);
    void onChatClicked(kite::Object* sender, unsigned int events);
    void onDeleteConfirmed(kite::Object* sender);

    kite::Sprite* getRoleIcon() const { return roleIcon.get(); }
    kite::Sprite* getStar(int i) const { return stars()[i]; }
    kite::Node* getGold() const { return gold.get(); }

private:
    std::vector<kite::Sprite*> stars() const {
        return {star1.get(), star2.get(), star3.get(), star4.get(), star5.get(), star6.get(), star7.get()};
    }

    kite::RefPtr<kite::Node> size;
    kite::RefPtr<kite::Sprite> roleIcon;
    kite::RefPtr<kite::TtfLabel> roleLevel;
    kite::RefPtr<kite::MenuItem> m_pBtHeadInfo;
    kite::RefPtr<kite::TtfLabel> roleName;
    kite::RefPtr<kite::TtfLabel> fightPower;
    kite::RefPtr<kite::Node> NodeJiaYuan;
    kite::RefPtr<kite::Sprite> IconMonster;
    kite::RefPtr<kite::Sprite> IconFrame;
    kite::RefPtr<kite::Sprite> star1, star2, star3, star4, star5, star6, star7;
    kite::RefPtr<kite::MenuItem> m_pBtGoFriendHome;
    kite::RefPtr<kite::Node> gold;
    kite::RefPtr<kite::Node> badge;
    kite::RefPtr<QX_DataFriend> record_;
    unsigned int deleting_ = 0;
};

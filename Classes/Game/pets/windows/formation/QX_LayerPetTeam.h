// The team page of the formation window (page kind 21), layout
// "res/formation_layer_setting.ccbi" (timeline "open"): the six positions of
// the team as cards at "ger1".."ger6", the add signs "m_pItem1".."m_pItem6"
// of empty open positions, the lock labels "m_pLock0".."m_pLock5" and the
// team's fight power. The player drags a card onto another position to swap
// them (10409 {from, to}, 1-based); a tap opens the pet list for an empty
// position or the equipment page for a filled one.
//
// The page hit-tests the items of "menu_SelectPet" itself (child order is the
// position) as a targeted touch receiver at priority 0. On 10410 it swaps its
// cards when the server took the swap (result 1); on anything else it redraws
// from the team data, which keeps the formation the server has.
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MsgBuffer;
class QX_NodePetTeam;
class SocketResponse;
namespace kite {
class Menu;
class MenuItem;
class TimelineManager;
class Touch;
class TtfLabel;
}  // namespace kite

class QX_LayerPetTeam : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerPetTeam> {
public:
    static constexpr const char* kLayoutFile = "res/formation_layer_setting.ccbi";
    static constexpr const char* kCommandLayoutFile = "res/gui_embattle_cmd.ccbi";
    static constexpr const char* kOpenTimeline = "open";
    static constexpr int kSlots = 6;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr int kDetailZ = 4;

    static QX_LayerPetTeam* create(int type);
    using QX_ResWindow::init;
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual bool init(int type);
    static const kite::LayoutDeclaration& declaration();
    // The unlock text of the lock labels at a trainer level.
    static const char* lockText(int level);

    void onResetWnd() override;
    void registerTouch() override;
    bool touchBegan(kite::Touch* touch) override;
    void touchMoved(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;

    void check_posAndChangeCand(int index);
    void sendpet_move_pos(unsigned char from, unsigned char to);
    void onEnterNodePetList(int kind, int index, int sub);
    void onEnterLayerGeneralEquipment(unsigned long long petUid);
    void trigpetPet(int position);
    void untrigpetPet() {}
    void onRestShow() {}
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpet_move_pos(QX_MsgBuffer* buffer);
    kite::MenuItem* itemForTouch(kite::Touch* touch);
    QX_ResWindow* itemForTouchAid(kite::Touch* touch);

    void onPet1ChangeClick(kite::Object*) { check_posAndChangeCand(0); }
    void onPet2ChangeClick(kite::Object*) { check_posAndChangeCand(1); }
    void onPet3ChangeClick(kite::Object*) { check_posAndChangeCand(2); }
    void onPet4ChangeClick(kite::Object*) { check_posAndChangeCand(3); }
    void onPet5ChangeClick(kite::Object*) { check_posAndChangeCand(4); }
    void onPet6ChangeClick(kite::Object*) { check_posAndChangeCand(5); }
    void onPetClicked(kite::Object* sender);
    void onDetailClicked(kite::Object* sender);
    void onEquipClicked2(kite::Object* sender);
    void onLevelClicked(kite::Object* sender);
    void onQualityClicked(kite::Object* sender);
    void onCloseClicked(kite::Object* sender);

    // ---- Read-back
    QX_NodePetTeam* getCard(int i) const { return i >= 0 && i < kSlots ? cards_[i].get() : nullptr; }
    kite::MenuItem* getAddSign(int i) const;
    kite::TtfLabel* getLockLabel(int i) const;
    kite::TtfLabel* getFightLabel() const { return text_attackCount.get(); }
    kite::Menu* getSelectMenu() const { return menu_SelectPet.get(); }
    unsigned long long getTeamFight() const { return fight_; }
    int getTeamCount() const { return count_; }
    bool isTeamFull() const { return full_; }
    int getSelItem() const { return m_SelItem; }
    int getTagItem() const { return m_nTagItem; }

protected:
    QX_LayerPetTeam() = default;
    ~QX_LayerPetTeam() override;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::Node* anchorOf(int i) const;
    kite::Node* aidHolder(int i) const;
    void moveCard(QX_NodePetTeam* card, int toAnchor);
    void showFight();
    void completeTutorial();
    unsigned long long currentPet() const;
    void addSignsByTeam();

    int type_ = 0;
    int m_SelItem = -1;
    int m_nTagItem = -1;
    int m_SelAid = -1;
    int count_ = 0;
    unsigned long long fight_ = 0;
    bool full_ = false;
    kite::RefPtr<QX_NodePetTeam> cards_[kSlots];
    kite::RefPtr<kite::Node> command_;
    kite::RefPtr<kite::TimelineManager> commandTimelines_;

    kite::RefPtr<kite::TtfLabel> text_attackCount;
    kite::RefPtr<kite::Menu> menu_SelectPet;
    kite::RefPtr<kite::Node> ger1;
    kite::RefPtr<kite::Node> ger2;
    kite::RefPtr<kite::Node> ger3;
    kite::RefPtr<kite::Node> ger4;
    kite::RefPtr<kite::Node> ger5;
    kite::RefPtr<kite::Node> ger6;
    kite::RefPtr<kite::MenuItem> m_pItem1;
    kite::RefPtr<kite::MenuItem> m_pItem2;
    kite::RefPtr<kite::MenuItem> m_pItem3;
    kite::RefPtr<kite::MenuItem> m_pItem4;
    kite::RefPtr<kite::MenuItem> m_pItem5;
    kite::RefPtr<kite::MenuItem> m_pItem6;
    kite::RefPtr<kite::TtfLabel> m_pLock0;
    kite::RefPtr<kite::TtfLabel> m_pLock1;
    kite::RefPtr<kite::TtfLabel> m_pLock2;
    kite::RefPtr<kite::TtfLabel> m_pLock3;
    kite::RefPtr<kite::TtfLabel> m_pLock4;
    kite::RefPtr<kite::TtfLabel> m_pLock5;
    kite::RefPtr<kite::Node> m_pNodeAid0;
    kite::RefPtr<kite::Node> m_pNodeAid1;
    kite::RefPtr<kite::Node> m_pNodeAid2;
    kite::RefPtr<kite::Node> m_pNodeAid3;
    kite::RefPtr<kite::Node> m_pNodeAid4;
    kite::RefPtr<kite::Node> m_pNodeAid5;
    kite::RefPtr<kite::TtfLabel> m_pAddAttck;
    kite::RefPtr<kite::TtfLabel> m_pAddHp;

    QX_ReplyRegistration replies_{this, &QX_LayerPetTeam::onMsgRecv, {10410, 10440, 10405}};
};

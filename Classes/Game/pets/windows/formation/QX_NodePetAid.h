// The formation slot node that the pet pages put into their strips of team
// positions. By its kind it shows a pet head, an empty "add" position, a
// locked position or a position to unlock for berries; a click reaches the
// page that holds it by walking up its ancestors (a node outside its kind's
// page logs and does nothing).
//
// Kinds: 0, 2 head in the equipment page's strip; 1, 4 add (pet list 7 with
// sub 0 or 2); 3 locked until a level; 5, 10 unlock for berries; 6 head in the
// guard window; 7 head that opens the equipment page; 8 head only; 9 head
// that opens the pet list 1 from the team page; 11, 12 heads of the team
// comparison view. Kinds 7 to 12 have no layout of their own and are built
// through createType(pet, kind), which reads the head layout.
//
// Data is a pet uid, an unlock level or a price in berries, by kind. The
// reader of 10457 (unlock result) turns the slot into an add slot on result
// 1; no unlock request exists yet, so nothing registers that id.
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MsgBuffer;
class QX_PetData;
class SocketResponse;
namespace kite {
class Menu;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodePetAid : public QX_ResWindow, public kite::DeclaredLayout<QX_NodePetAid> {
public:
    static constexpr const char* kHeadLayout = "res/card_node_skipper.ccbi";
    static constexpr const char* kAddLayout = "res/card_node_add.ccbi";
    static constexpr const char* kLockedLayout = "res/card_node_locked2.ccbi";
    static constexpr const char* kUnlockLayout = "res/obj_petassistant_untieprestige.ccbi";
    static constexpr const char* kAssistantAddLayout = "res/obj_petassistant_add2.ccbi";
    static constexpr const char* kEquipIconLayout = "res/card_node_equipmenticon.ccbi";
    static constexpr unsigned short kUnlockReply = 10457;

    static QX_NodePetAid* create(unsigned long long data, unsigned char type, bool baseBinding);
    static QX_NodePetAid* createType(QX_PetData* pet, unsigned char type);
    static QX_NodePetAid* createType(unsigned short templateId);
    static const kite::LayoutDeclaration& declaration();

    using QX_ResWindow::init;
    bool init() override;
    virtual bool init(unsigned short templateId);
    virtual bool init(QX_PetData* pet, unsigned char type);
    bool init(unsigned long long data, unsigned char type, bool baseBinding);
    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char type) { type_ = type; }
    virtual unsigned char getIndex() const { return index_; }
    virtual void setIndex(unsigned char index) { index_ = index; }
    unsigned long long getData() const { return data_; }
    bool isBaseBinding() const { return baseBinding_; }
    // The layout's tutorial members bind only with the base-binding flag (the
    // equipment page sets it on the current member's head alone).
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

    void setMenuTouch(bool on);
    void setActive(bool show);
    void setIsSelect(bool show);
    kite::Size getNodeSize() const;

    void onIconClick(kite::Object* sender);
    void goUnlock(kite::Object*) {}
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    // The unlock result: {u8 result}; 1 turns the slot into an add slot.
    void recvUnlock(QX_MsgBuffer* buffer);

    // ---- Read-back
    kite::Sprite* getFaceSprite() const { return sprite_face; }
    kite::Sprite* getQualitySprite() const { return sprite_quality; }
    kite::Menu* getMenu() const { return m_pmenu; }
    kite::Node* getActiveNode() const { return m_pNodActive; }
    kite::TtfLabel* getInfoLabel() const { return m_pInfo; }
    kite::Node* getSelectNode() const { return m_pNodeSelect; }
    bool hasHead() const { return headShown_; }

protected:
    QX_NodePetAid() = default;
    ~QX_NodePetAid() override;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    bool readLayout(const char* file);
    void clearMembers();
    void showHead();
    void unlockOffer();
    void passTouches();

    unsigned long long data_ = 0;
    unsigned char type_ = 0;
    unsigned char index_ = 0;
    bool baseBinding_ = false;
    bool headShown_ = false;

    kite::Sprite* sprite_face = nullptr;
    kite::Sprite* sprite_quality = nullptr;
    kite::Menu* m_pmenu = nullptr;
    kite::Node* m_pNodActive = nullptr;
    kite::TtfLabel* m_pInfo = nullptr;
    kite::Node* m_pNodeSelect = nullptr;

    QX_ReplyRegistration replies_{this, &QX_NodePetAid::onMsgRecv, {kUnlockReply}};
};

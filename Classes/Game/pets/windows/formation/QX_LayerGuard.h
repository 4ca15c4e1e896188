// The guard window of the formation (layout "res/card_layer_guard.ccbi"):
// the formation's pets in a row, and for the chosen one its guard pet with
// the four base and six high attributes. The player places or replaces the
// guard pet (the pet list in guard mode returns it through setPetGuard),
// locks high attributes and re-rolls the unlocked ones for gems.
//
// The row: list index i (0 to 5) shows the i-th filled formation slot as a
// slot node of kind 6 tagged i, whose touch selects i. A slot whose pet the
// pet manager does not hold counts as empty. Every rebuild empties all six
// pet nodes and the index map first. An index outside 0 to 5 selects 0; an
// index without a slot stands for position 0, which has no guard and no pet.
//
// Locks: one flag per high attribute; a locked attribute's button is off until
// the flags are cleared, which selecting a position does. A lock is refused
// (its flag turned back) when it would lock all six, or when the gems and bonus
// gems fall short of the re-roll price with that many locks.
//
// Re-roll: gems short of the price offer the recharge feature (104); no pet at
// the position: a toast; an unlocked high attribute above four stars: a
// confirm box; else the waiting indicator and the re-roll request. The boxes
// stay on the running scene and hold the window weakly: a press after the
// window left does nothing.
//
// The window makes the guard manager before it registers for 10445, 10447 and
// 10449, so the manager has applied each of them (and shown any failure toast)
// when the window takes every box down and redraws the guard part.
#pragma once

#include <array>
#include <string>

#include "QX_GuardInterface.h"
#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PetData;
class QX_PetGuardData;
class SocketResponse;
namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerGuard : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerGuard> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_guard.ccbi";
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr int kSlots = 6;
    static constexpr int kBaseLabels = 4;
    static constexpr int kHighLabels = QX_GuardInterface::kLocks;
    static constexpr int kAttrTypes = 19;  // label table: index = attribute type, entry 0 empty
    static constexpr int kRechargeType = 104;
    static constexpr int kRuleType = 701;
    static constexpr unsigned char kHighStarAsked = 4;  // above it an unlocked attribute asks first
    static const kite::Color3B kGrey;
    static const kite::Color3B kGreen;

    // Shows list index `index` (0 to 5).
    static QX_LayerGuard* create(int index);
    using QX_ResWindow::init;
    virtual bool init(int index);
    ~QX_LayerGuard() override;
    static const kite::LayoutDeclaration& declaration();

    // The label of an attribute type, or null outside 1 to 18.
    static const char* attrLabel(unsigned int type);
    // Whether an attribute type's value shows hundredths ("12.34").
    static bool isPercentType(unsigned int type);
    // An attribute's text: "+%u%s", or for the percentage types "+%.2f%s" of
    // value / 100 ("(+%.2f%s)" with `brackets`). Empty (logged) for an unknown type.
    static std::string attrText(unsigned int type, unsigned int value, bool brackets);

    // Selects a list index (the row's slot nodes call it when touched).
    void setSelectPetID(int index);
    // Places a pet as guard of the selected position (the pet list calls it).
    void setPetGuard(unsigned long long petId);
    // The number of set lock flags.
    unsigned int getLockNum() const;
    // Toggles the lock of high attribute `index` (0 to 5).
    void setLockCost(int index);
    // Redraws the guard part.
    void onResetShow();
    // Rebuilds the pet row, redraws and selects the stored index again.
    void onResetWnd() override;

    // ---- Handlers
    void onCloseClick(kite::Object* sender);
    void onLockClicked1(kite::Object*) { setLockCost(0); }
    void onLockClicked2(kite::Object*) { setLockCost(1); }
    void onLockClicked3(kite::Object*) { setLockCost(2); }
    void onLockClicked4(kite::Object*) { setLockCost(3); }
    void onLockClicked5(kite::Object*) { setLockCost(4); }
    void onLockClicked6(kite::Object*) { setLockCost(5); }
    void onChangeClicked(kite::Object* sender, unsigned int events);
    void onChangePetClicked(kite::Object* sender, unsigned int events);
    void onRuleClicked(kite::Object* sender, unsigned int events);
    // The boxes' buttons: open the recharge feature; re-roll after the confirm.
    void goRecharge(kite::Object* sender);
    void goRefresh(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    int getSelectPetID() const { return select_; }
    // The formation slot behind the selected index, or -1.
    int getSlot() const { return slotOfIndex(select_); }
    // The formation slot a list index shows, or -1.
    int slotOfIndex(int index) const;
    // The position (slot + 1) of the selected index; 0 when it shows no slot.
    unsigned char getPosition() const;
    bool isLocked(int index) const { return index >= 0 && index < kHighLabels && locks_[index] != 0; }
    const QX_GuardInterface::Locks& getLocks() const { return locks_; }
    kite::TtfLabel* getBaseLabel(int i) const;
    kite::TtfLabel* getHighLabel(int i) const;
    kite::Node* getLockNode(int i) const;
    kite::MenuItem* getLockButton(int i) const;
    kite::Node* getPetNode(int i) const;
    kite::TtfLabel* getCostLabel() const { return m_pTTFCost; }
    kite::TtfLabel* getChangeGuardLabel() const { return m_pTTFChangeGuard; }
    kite::Node* getGuardPetNode() const { return m_pNodeGuardPet; }

protected:
    QX_LayerGuard() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    // The pet of the slot behind the selected index, or null.
    QX_PetData* selectedPet() const;
    QX_PetGuardData* selectedGuard() const;
    void drawBase(QX_PetGuardData* guard, QX_PetData* pet);
    void drawHigh(QX_PetGuardData* guard);
    void showCost(unsigned int price);
    void markIndex(int index, bool on);
    void sendRefresh();
    static long long gems();

    int select_ = 0;
    std::array<int, kSlots> slotOf_{{-1, -1, -1, -1, -1, -1}};
    QX_GuardInterface::Locks locks_{};

    kite::TtfLabel* m_pTTFCost = nullptr;
    kite::Node* m_pNodeGuardPet = nullptr;
    kite::Node* nodeCover = nullptr;
    kite::TtfLabel* m_pTTFChangeGuard = nullptr;
    kite::TtfLabel* m_pTTFAttribute1 = nullptr;
    kite::TtfLabel* m_pTTFAttribute2 = nullptr;
    kite::TtfLabel* m_pTTFAttribute3 = nullptr;
    kite::TtfLabel* m_pTTFAttribute4 = nullptr;
    kite::TtfLabel* m_pTTFAttributeEX1 = nullptr;
    kite::TtfLabel* m_pTTFAttributeEX2 = nullptr;
    kite::TtfLabel* m_pTTFAttributeEX3 = nullptr;
    kite::TtfLabel* m_pTTFAttributeEX4 = nullptr;
    kite::TtfLabel* m_pTTFAttributeEX5 = nullptr;
    kite::TtfLabel* m_pTTFAttributeEX6 = nullptr;
    kite::TtfLabel* m_pTTFLock1 = nullptr;
    kite::TtfLabel* m_pTTFLock2 = nullptr;
    kite::TtfLabel* m_pTTFLock3 = nullptr;
    kite::TtfLabel* m_pTTFLock4 = nullptr;
    kite::TtfLabel* m_pTTFLock5 = nullptr;
    kite::TtfLabel* m_pTTFLock6 = nullptr;
    kite::MenuItem* m_pMenuLock1 = nullptr;
    kite::MenuItem* m_pMenuLock2 = nullptr;
    kite::MenuItem* m_pMenuLock3 = nullptr;
    kite::MenuItem* m_pMenuLock4 = nullptr;
    kite::MenuItem* m_pMenuLock5 = nullptr;
    kite::MenuItem* m_pMenuLock6 = nullptr;
    kite::Node* m_pNodePet1 = nullptr;
    kite::Node* m_pNodePet2 = nullptr;
    kite::Node* m_pNodePet3 = nullptr;
    kite::Node* m_pNodePet4 = nullptr;
    kite::Node* m_pNodePet5 = nullptr;
    kite::Node* m_pNodePet6 = nullptr;
    kite::Node* m_pNodeLock1 = nullptr;
    kite::Node* m_pNodeLock2 = nullptr;
    kite::Node* m_pNodeLock3 = nullptr;
    kite::Node* m_pNodeLock4 = nullptr;
    kite::Node* m_pNodeLock5 = nullptr;
    kite::Node* m_pNodeLock6 = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerGuard::onMsgRecv, {10445, 10447, 10449}};
};

// The popup of a ten-draw: up to ten cards ("res/reward_layer_ten.ccbi" for
// pets, kind 2; "res/reward_layer_ten2.ccbi" otherwise). Slot i uses the
// members whose names end in the digit i. Only the first ten rewards are shown;
// the slots beyond the list stay hidden. Confirm closes the window through the
// window stack's pop; ten more calls its callback with the window first. The
// target is held weakly; the button retains the window for the handler's length.
// While it exists the role header's buttons are off under "QX_LayerRewardTen".
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ObjectArray;
class TtfLabel;
}  // namespace kite

class QX_LayerRewardTen : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerRewardTen> {
public:
    using QX_ResWindow::init;
    QX_LayerRewardTen();
    ~QX_LayerRewardTen() override;

    static QX_LayerRewardTen* create(kite::ObjectArray* rewards, unsigned char kind);
    virtual bool init(kite::ObjectArray* rewards, unsigned char kind);

    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char v) { type_ = v; }

    void setOnceAgainCallBack(kite::Object* target, kite::ObjectHandler selector);
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onTenthMoreClicked(kite::Object* sender, unsigned int events);

    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    // Read-back of slot i (0 to 9).
    kite::Node* getSlot(int i) const;
    kite::Node* getCardHolder(int i) const;
    kite::TtfLabel* getNameLabel(int i) const;
    kite::Node* getNum2Mark(int i) const;
    kite::Node* getNum3Mark(int i) const;

    static constexpr const char* kPetLayoutFile = "res/reward_layer_ten.ccbi";
    static constexpr const char* kLayoutFile = "res/reward_layer_ten2.ccbi";
    static constexpr const char* kName = "QX_LayerRewardTen";
    static constexpr unsigned short kSoundEntry = 6;
    static constexpr int kSlots = 10;

private:
    struct Slot {
        kite::Node* QX_LayerRewardTen::*node;
        kite::Node* QX_LayerRewardTen::*card;
        kite::TtfLabel* QX_LayerRewardTen::*name;
        kite::Node* QX_LayerRewardTen::*num2;
        kite::Node* QX_LayerRewardTen::*num3;
    };
    static const Slot kSlotMembers[kSlots];

    kite::Node* node0 = nullptr;
    kite::Node* card0 = nullptr;
    kite::TtfLabel* name0 = nullptr;
    kite::Node* m_pNodeNum2Index0 = nullptr;
    kite::Node* m_pNodeNum3Index0 = nullptr;
    kite::Node* node1 = nullptr;
    kite::Node* card1 = nullptr;
    kite::TtfLabel* name1 = nullptr;
    kite::Node* m_pNodeNum2Index1 = nullptr;
    kite::Node* m_pNodeNum3Index1 = nullptr;
    kite::Node* node2 = nullptr;
    kite::Node* card2 = nullptr;
    kite::TtfLabel* name2 = nullptr;
    kite::Node* m_pNodeNum2Index2 = nullptr;
    kite::Node* m_pNodeNum3Index2 = nullptr;
    kite::Node* node3 = nullptr;
    kite::Node* card3 = nullptr;
    kite::TtfLabel* name3 = nullptr;
    kite::Node* m_pNodeNum2Index3 = nullptr;
    kite::Node* m_pNodeNum3Index3 = nullptr;
    kite::Node* node4 = nullptr;
    kite::Node* card4 = nullptr;
    kite::TtfLabel* name4 = nullptr;
    kite::Node* m_pNodeNum2Index4 = nullptr;
    kite::Node* m_pNodeNum3Index4 = nullptr;
    kite::Node* node5 = nullptr;
    kite::Node* card5 = nullptr;
    kite::TtfLabel* name5 = nullptr;
    kite::Node* m_pNodeNum2Index5 = nullptr;
    kite::Node* m_pNodeNum3Index5 = nullptr;
    kite::Node* node6 = nullptr;
    kite::Node* card6 = nullptr;
    kite::TtfLabel* name6 = nullptr;
    kite::Node* m_pNodeNum2Index6 = nullptr;
    kite::Node* m_pNodeNum3Index6 = nullptr;
    kite::Node* node7 = nullptr;
    kite::Node* card7 = nullptr;
    kite::TtfLabel* name7 = nullptr;
    kite::Node* m_pNodeNum2Index7 = nullptr;
    kite::Node* m_pNodeNum3Index7 = nullptr;
    kite::Node* node8 = nullptr;
    kite::Node* card8 = nullptr;
    kite::TtfLabel* name8 = nullptr;
    kite::Node* m_pNodeNum2Index8 = nullptr;
    kite::Node* m_pNodeNum3Index8 = nullptr;
    kite::Node* node9 = nullptr;
    kite::Node* card9 = nullptr;
    kite::TtfLabel* name9 = nullptr;
    kite::Node* m_pNodeNum2Index9 = nullptr;
    kite::Node* m_pNodeNum3Index9 = nullptr;

    unsigned char type_ = 0;
    kite::RefPtr<kite::ObjectArray> rewards_;
    kite::WeakRef<kite::Object> target_;
    kite::ObjectHandler selector_ = nullptr;
};

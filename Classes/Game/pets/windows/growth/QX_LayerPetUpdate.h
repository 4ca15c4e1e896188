// The pet level-up window: up to eight experience items (candies) are fed to
// a pet. The player fills the eight slots through the experience-item picker
// or the auto-fill, which adds the lowest-star items until the pet would reach
// the trainer's level; the window previews the experience, the level after
// (never above the trainer's level) and the attack and hit points there. The
// feeding reply animates the level bar through every level gained.
//
// Experience: E(L) is the pet manager's total at which level L ends; the bar
// shows (x - E(L - 1)) / (E(L) - E(L - 1)), 0 % where the two are equal (a
// table without rows); levels outside 1 to 240 read the bounded table, and the
// animation never climbs past 240. Remaining experience is signed.
//
// Reply 10423 (10421 and 10405 are registered too and left to the pet
// manager): the window takes down its own waiting indicator only, so the
// manager's "吞噬失败" box stays; on success each item is reported to
// analytics as spent; in every case the window redraws from the record and
// empties the choice.
//
// The chosen array is shared with the picker, which retains it; readLoadPet
// (the pet list's choice) rebuilds the whole window with a new, empty array.
//
// Layout "res/card_layer_levelup.ccbi": labels "m_pPetName", "m_pTextLevel",
// "m_pTextNextExp", "m_pTextAttack", "m_pTextLife", "m_pTextExp",
// "m_pTTFExpMax"; "m_pExpBar" (replaced by a bar progress timer); "m_pCard";
// "m_pMenu"; buttons "m_pUpdateBt", "m_pCollect"; holders m_pPet1 to m_pPet8;
// slot items m_pItem1 to m_pItem8 (tagged 0 to 7, not kept); menu handlers
// "onListClick", "onChangePet", "onCloseClick"; control handlers
// "onUpdateClick", "onAutoUpdateClick"; timeline "par1".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_ItemData;
class QX_PetData;
class SocketResponse;
namespace kite {
class ControlButton;
class Menu;
class MenuItem;
class ObjectArray;
class ProgressTimer;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerPetUpdate : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerPetUpdate> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_levelup.ccbi";
    static constexpr const char* kFeedTimeline = "par1";
    static constexpr unsigned int kSlots = 8;
    static constexpr int kLevelSound = 9;
    static constexpr int kRoleVoice = 21;
    static constexpr float kFillSeconds = 0.2f;
    static constexpr float kWaitSeconds = 600.0f;
    static constexpr int kShopFunction = 202;
    static constexpr int kCardTag = 1;

    // Null for the id 0 or when the layout cannot be read.
    static QX_LayerPetUpdate* create(unsigned long long petId);
    using QX_ResWindow::init;
    virtual bool init(unsigned long long petId);
    static const kite::LayoutDeclaration& declaration();
    // The slot items get their tags and are not kept.
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

    // Resets the texts; stores the id and redraws when the pet exists (the answer).
    virtual bool setPetUid(unsigned long long id);
    void readLoadPet(unsigned long long id);
    bool addData(QX_ItemData* item);
    void removeData(QX_ItemData* item);
    void reloadData();
    void reloadShow();
    void autoAdd();
    void changeLevel();
    void sendpet_eat();
    // prefix followed by n ("%s%d").
    static std::string setAttribute(const char* prefix, long long n);
    // (x - E(level - 1)) x 100 / (E(level) - E(level - 1)), 0 where the step is empty.
    static float percentOf(unsigned long long exp, int level);

    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;

    // ---- Handlers
    void onListClick(kite::Object* sender);
    void onChangePet(kite::Object* sender);
    void onCloseClick(kite::Object* sender);
    void onUpdateClick(kite::Object* sender, unsigned int events);
    void onAutoUpdateClick(kite::Object* sender, unsigned int events);
    void onGoShop(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    unsigned long long getPetUid() const { return petId_; }
    kite::ObjectArray* getChosen() const { return chosen_.get(); }
    unsigned long long getChosenExp() const { return sum_; }
    int getShownLevel() const { return shownLevel_; }
    bool isPickerOpen() const { return pickerOpen_; }
    kite::ProgressTimer* getBar() const { return bar_.get(); }
    kite::ControlButton* getFeedButton() const { return m_pUpdateBt; }
    kite::ControlButton* getAutoButton() const { return m_pCollect; }
    kite::TtfLabel* label(const char* member) const;
    kite::Node* holder(unsigned int i) const;
    // The fills of the last redraw after a reply, as (from, to) percentages; from < 0: the current value.
    const std::vector<std::pair<float, float>>& getFills() const { return fills_; }

protected:
    QX_LayerPetUpdate() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    bool build(unsigned long long petId);
    void clearMembers();
    void resetTexts();
    void writeExpMax(unsigned long long exp, int level);
    QX_PetData* pet() const;
    // A press's first steps: the tutorial's, then the pet; null (and the message said) when there is none.
    QX_PetData* petToUpdate();
    bool isChosen(unsigned long long uid) const;

    unsigned long long petId_ = 0;
    kite::RefPtr<kite::ObjectArray> chosen_;
    unsigned long long sum_ = 0;
    unsigned long long shownExp_ = 0;
    unsigned long long nextExp_ = 0;
    int shownLevel_ = 0;
    bool pickerOpen_ = false;
    kite::RefPtr<kite::ProgressTimer> bar_;
    kite::RefPtr<kite::TimelineManager> timelines_;
    std::vector<std::pair<float, float>> fills_;

    kite::TtfLabel* m_pPetName = nullptr;
    kite::TtfLabel* m_pTextLevel = nullptr;
    kite::TtfLabel* m_pTextNextExp = nullptr;
    kite::TtfLabel* m_pTextAttack = nullptr;
    kite::TtfLabel* m_pTextLife = nullptr;
    kite::TtfLabel* m_pTextExp = nullptr;
    kite::TtfLabel* m_pTTFExpMax = nullptr;
    kite::Sprite* m_pExpBar = nullptr;
    kite::Node* m_pCard = nullptr;
    kite::Menu* m_pMenu = nullptr;
    kite::ControlButton* m_pUpdateBt = nullptr;
    kite::ControlButton* m_pCollect = nullptr;
    kite::Node* m_pPet1 = nullptr;
    kite::Node* m_pPet2 = nullptr;
    kite::Node* m_pPet3 = nullptr;
    kite::Node* m_pPet4 = nullptr;
    kite::Node* m_pPet5 = nullptr;
    kite::Node* m_pPet6 = nullptr;
    kite::Node* m_pPet7 = nullptr;
    kite::Node* m_pPet8 = nullptr;
    kite::MenuItem* slotItem_ = nullptr;  // named by the slot items' declarations, never bound

    QX_ReplyRegistration replies_{this, &QX_LayerPetUpdate::onMsgRecv, {10421, 10405, 10423}};
};

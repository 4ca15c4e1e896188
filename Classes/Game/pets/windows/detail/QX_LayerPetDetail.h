// Folder pets/windows/detail: the pet detail card, its property page, sections and skill and destiny rows.
//
// The pet detail card ("res/card_layer_info.ccbi"), laid over the running
// scene at z 4 by its callers: one pet (owned, or a preview of a template at
// a stage) with its card, name, level, stars, attack, hit points, talents and
// description, the two other forms of its template, and below the property
// page (QX_LayerPetProperty) with the mode handed to it. While it exists the
// role header's buttons are off under "QX_LayerPetDetail".
//
// The attribute button shows or hides the detailed-attribute panel; for an
// owned team pet the values come from the server first (10416 -> 10417). With
// ChangeState on, the form buttons switch a preview pet's form and rebuild the
// page. Every setData rebuilds the page for the new pet.
//
// Menu handlers "onCloseClick", "onPetState1Click", "onPetState2Click";
// control handler "onAttributeClicked".
#pragma once

#include <string>
#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_LayerPetAttibutes;
class QX_MsgBuffer;
class QX_PetData;
class SocketResponse;
namespace kite {
class ControlButton;
class ObjectArray;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerPetDetail : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerPetDetail> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_info.ccbi";
    static constexpr const char* kHeaderName = "QX_LayerPetDetail";
    static constexpr int kStars = 7;
    static constexpr int kZ = 4;
    static constexpr float kDetailWaitSeconds = 15.0f;

    KITE_CREATE(QX_LayerPetDetail)
    QX_LayerPetDetail();
    ~QX_LayerPetDetail() override;
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // Null for a null pet.
    static QX_LayerPetDetail* create(QX_PetData* pet, int mode);
    static QX_LayerPetDetail* createWithPetID(long long uid);
    // A preview pet of the template at quality (stage - 1) x 10, level 1; null
    // without such a template or for stage 0.
    static QX_LayerPetDetail* create(int typeId, unsigned short stage);

    // False for a null pet; keeps the pet and builds its page.
    virtual bool setData(QX_PetData* pet, int mode);
    virtual bool getChangeState() const { return changeState_; }
    virtual void setChangeState(bool on) { changeState_ = on; }
    QX_PetData* getPetData() const { return pet_.get(); }
    int getMode() const { return mode_; }
    unsigned short getShownQuality() const { return quality_; }

    void onResetWnd() override;
    void resetBaseInfo();
    // The talents' text of a template's talent list.
    static std::string talentText(kite::ObjectArray* talents);

    void onCloseClick(kite::Object* sender);
    void onPetState1Click(kite::Object* sender);
    void onPetState2Click(kite::Object* sender);
    void onAttributeClicked(kite::Object* sender, unsigned int events);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpet_detail(QX_MsgBuffer* buffer);

    // ---- Read-back
    kite::TtfLabel* label(const char* member) const;
    kite::Node* getContainer() const { return m_pContainer; }
    kite::Node* getAttributeHolder() const { return m_pNodeAttribute; }
    QX_LayerPetAttibutes* getAttributePanel() const { return panel_.get(); }
    kite::ControlButton* getAttributeButton() const { return m_pAttributeBtn; }
    bool isWaitingForDetail() const { return replies_.isStarted(); }

private:
    void switchForm(unsigned short quality);
    void rebuildPage(int mode);
    void addPanel();
    void titleButton();
    kite::Sprite* star(int i) const;

    kite::RefPtr<QX_PetData> pet_;
    int mode_ = 1;
    unsigned short quality_ = 0;
    bool changeState_ = false;
    kite::RefPtr<QX_LayerPetAttibutes> panel_;
    std::vector<kite::Point> starPlaces_;

    kite::Node* baseNode = nullptr;
    kite::TtfLabel* m_pTextAttack = nullptr;
    kite::TtfLabel* m_pTextLife = nullptr;
    kite::TtfLabel* m_pTextTalent = nullptr;
    kite::TtfLabel* m_pTextPetName = nullptr;
    kite::TtfLabel* m_pTextLevel = nullptr;
    kite::TtfLabel* m_pTTFDesc = nullptr;
    kite::Sprite* m_pIconShape1 = nullptr;
    kite::Sprite* m_pIconShape2 = nullptr;
    kite::Sprite* m_pSpriteDescShape1 = nullptr;
    kite::Sprite* m_pSpriteDescShape2 = nullptr;
    kite::TtfLabel* m_pNameShape1 = nullptr;
    kite::TtfLabel* m_pNameShape2 = nullptr;
    kite::Sprite* m_pPetCard = nullptr;
    kite::Sprite* m_pStar1 = nullptr;
    kite::Sprite* m_pStar2 = nullptr;
    kite::Sprite* m_pStar3 = nullptr;
    kite::Sprite* m_pStar4 = nullptr;
    kite::Sprite* m_pStar5 = nullptr;
    kite::Sprite* m_pStar6 = nullptr;
    kite::Sprite* m_pStar7 = nullptr;
    kite::Node* m_pContainer = nullptr;
    kite::Node* m_pNodeDestiny = nullptr;
    kite::Node* m_pNodeAttribute = nullptr;
    kite::ControlButton* m_pAttributeBtn = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerPetDetail::onMsgRecv, {10417}};
};

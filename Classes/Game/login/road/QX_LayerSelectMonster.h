// The starter-pet window (nothing in the login flow opens it; the partner
// layer of role creation is used instead): three pets of
// "config/firstcard.xml", the chosen one at full opacity, a confirm popup per
// pet. Its claim (10182 -> 10183) opens the loading scene.
//
// It takes 10185 for its life (beside the demo fight's layer), read as the
// message is laid out: a byte, a 16-bit flag, then the record; with a record
// the battle scene replaces the running scene, without one the loading scene.
#pragma once

#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

namespace kite {
class NineSliceSprite;
class Scene;
class Sprite;
}  // namespace kite
class QX_MsgBuffer;
class SocketResponse;

class QX_LayerSelectMonster : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerSelectMonster> {
public:
    KITE_CREATE(QX_LayerSelectMonster)
    bool init() override;
    static kite::Scene* scene();

    static const kite::LayoutDeclaration& declaration();
    kite::Node* loadResource(const char* file) override;

    void onClickOne(kite::Object* sender);
    void onClickTwo(kite::Object* sender);
    void onClickThree(kite::Object* sender);
    void onCloseClick(kite::Object* sender);
    void onEnterClicked(kite::Object* sender, unsigned int events);
    // The confirm popup's step: the claim of the pet at the index.
    void goGeneralStep(unsigned short index);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    // The claim's registration (10183), made before the claim is sent.
    void registerClaimReply();

    int getIndex() const { return index_; }
    const std::vector<unsigned short>& getTypeIds() const { return typeIds_; }

    static constexpr const char* kLayout = "res/role_layer_selectcard.ccbi";
    static constexpr unsigned short kClaimReplyId = 10183;
    static constexpr QX_RequestIds kClaim{10182, kClaimReplyId};
    static constexpr unsigned short kFightReplyId = 10185;

private:
    void choose(int index);
    void claim(unsigned short typeId);

    int index_ = 0;
    std::vector<unsigned short> typeIds_;
    kite::RefPtr<kite::TimelineManager> timelines_;
    // Members of each pet: the stem with the pet's digit after it.
    kite::NineSliceSprite* m_pSpriteNameBG1 = nullptr;
    kite::NineSliceSprite* m_pSpriteNameBG2 = nullptr;
    kite::NineSliceSprite* m_pSpriteNameBG3 = nullptr;
    kite::NineSliceSprite* m_pSpriteBG1 = nullptr;
    kite::NineSliceSprite* m_pSpriteBG2 = nullptr;
    kite::NineSliceSprite* m_pSpriteBG3 = nullptr;
    kite::Sprite* m_pSpriteCard1 = nullptr;
    kite::Sprite* m_pSpriteCard2 = nullptr;
    kite::Sprite* m_pSpriteCard3 = nullptr;
    // The fight record for the window's life; the claim's verdict, around the claim.
    QX_ReplyRegistration fightReply_{this, &QX_LayerSelectMonster::onMsgRecv, {kFightReplyId}};
    QX_ReplyRegistration claimReply_{this, &QX_LayerSelectMonster::onMsgRecv, {kClaimReplyId}};
};

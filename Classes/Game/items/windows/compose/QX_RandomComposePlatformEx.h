// The compose page the compose hub shows for a tab: the random page with two
// auto-pick buttons (pets, equipment), the lucky compose marks and, while the
// page is empty, the material-kind chooser behind the slot buttons.
//
// The lucky mark replaces the normal one while the star of the first filled
// slot is a lucky star of the page's kind during lucky time.
#pragma once

#include "QX_RandomComposePlatform.h"
#include "kite/base/WeakInterface.h"

class QX_ComposeInterface;

class QX_RandomComposePlatformEx : public QX_RandomComposePlatform {
public:
    // Kind 1 pets, 2 equipment; null for another kind.
    static QX_RandomComposePlatformEx* create(int type);
    static const kite::LayoutDeclaration& exPlatformDeclaration();
    const kite::LayoutDeclaration& ownPlatformDeclaration() const override { return exPlatformDeclaration(); }

    void goSelectItemRandom(int slot) override;
    void resetRandom() override;
    void recvcombine_pet(QX_MsgBuffer* buffer) override { QX_RandomComposePlatform::recvcombine_pet(buffer); }
    void recvcombine_equip(QX_MsgBuffer* buffer) override { QX_RandomComposePlatform::recvcombine_equip(buffer); }

    void onPetAutopickClicked(kite::Object* sender);
    void onEquipAutopickClicked(kite::Object* sender);

    kite::Node* getNormalMark() const { return m_pNodeNormalCompose; }
    kite::Node* getLuckyMark() const { return m_pNodeLuckyCompose; }
    QX_ComposeInterface* getComposeInterface() const;

protected:
    QX_RandomComposePlatformEx() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::Node* m_pNodeNormalCompose = nullptr;
    kite::Node* m_pNodeLuckyCompose = nullptr;
    kite::RefPtr<kite::Object> petPick_;
    kite::RefPtr<kite::Object> equipPick_;
    kite::WeakRef<QX_ComposeInterface> compose_;
};

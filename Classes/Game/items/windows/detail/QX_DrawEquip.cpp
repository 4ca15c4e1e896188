/*
 * Shows one draw card of the toy shop and flips it between its two faces. faceUp_ decides the
 * face: the front shows the reward with its number, the back the price of the next draw. A flip
 * starts the animation, changes faceUp_ and then redraws, so the content changes as the animation
 * starts. A press opens the reward's detail or passes the draw to the shop above, depending on the
 * face and on whether the card is drawn.
 */
#include "QX_DrawEquip.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_DrawCardData.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemMgr.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerToyShopMain.h"
#include "QX_Log.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_ToyShopInterface.h"
#include "RewardTempleteValue.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

const kite::LayoutDeclaration& QX_DrawEquip::declaration() {
    typedef QX_DrawEquip D;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<D>()
                                                    .member("m_pSpriteFrame", &D::m_pSpriteFrame)
                                                    .member("m_pSpriteIcon", &D::m_pSpriteIcon)
                                                    .member("m_pNodeDrawed", &D::m_pNodeDrawed)
                                                    .member("m_pNameCount", &D::m_pNameCount)
                                                    .menuHandler("onClicked", &D::onClicked)
                                                    .timeline(kFlipFont, 0.5f)
                                                    .timeline(kFlipBack, 0.5f)
                                                    .build();
    return decl;
}

QX_DrawEquip* QX_DrawEquip::create(QX_DrawCardData* card) { return kite::createAutoreleased<QX_DrawEquip>(card); }

bool QX_DrawEquip::init(QX_DrawCardData* card) {
    if (!QX_ResWindow::init()) return false;
    card_ = card;
    if (NSGameHelper::addLayoutWithTimelines(this, kLayoutFile, timelines_, false) == nullptr) return false;
    onResetWnd();
    return true;
}

QX_DrawEquip::~QX_DrawEquip() {
    // The completion callback points at this card, so it is cleared before the card goes;
    // timelines_ could otherwise call a dead object if it is held elsewhere.
    if (timelines_) timelines_->clearCompletionCallback();
}

void QX_DrawEquip::onExit() {
    // Leaving the scene also cancels the forward flip that FlipBackFont may have waiting.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}

void QX_DrawEquip::setDrawCardData(QX_DrawCardData* card) { card_ = card; }

bool QX_DrawEquip::getisDraw() const { return card_ && card_->getisDraw(); }

void QX_DrawEquip::FlipFont(bool force) {
    // A card already showing its front is left alone unless forced; force replays the animation
    // and redraws.
    if (faceUp_ && !force) return;
    if (timelines_) {
        // Drops a callback left by FlipBackFont, so it does not fire at the end of this sequence.
        timelines_->clearCompletionCallback();
        timelines_->runSequence(kFlipFont);
    }
    faceUp_ = true;
    onResetWnd();
}

void QX_DrawEquip::FlipBack(bool force) {
    if (!faceUp_ && !force) return;
    if (timelines_) {
        timelines_->clearCompletionCallback();
        timelines_->runSequence(kFlipBack);
    }
    faceUp_ = false;
    onResetWnd();
}

// Plays the back flip and turns the card forward again when it ends. The flip is forced because a
// card already face down would otherwise play nothing. The callback is set after FlipBack, which
// clears any callback itself.
void QX_DrawEquip::FlipBackFont() {
    FlipBack(true);
    if (timelines_) timelines_->setCompletionCallback(this, KITE_CALL(QX_DrawEquip::flipFontForced));
}

// Redraws for the current face. A face-up card without data keeps an empty label, and a face-down
// card needs no data to show the price.
void QX_DrawEquip::onResetWnd() {
    NSGameHelper::setText(m_pNameCount, "");
    char text[256];
    if (faceUp_ && card_) {
        kite::RefPtr<RewardTempleteValue> reward(card_->convertTemplateValue());
        if (reward) {
            const unsigned short id = reward->getValueID();
            // Type 1 is an item; any other type is treated as a pet. An id without a template
            // leaves icon and frame unchanged.
            if (reward->getType() == 1) {
                if (QX_ItemMgr::getInstance()->getItemTemplateByID(id) != nullptr)
                    NSGameHelper::setItemIconDetailByTid(id, 0, m_pSpriteIcon, m_pNameCount, m_pSpriteFrame, false);
            } else {
                // The pet is the card value's template (its low 16 bits).
                if (QX_PetMgr::getInstance()->getPetTemplateByID(id) != nullptr)
                    NSGameHelper::setMonsterIconDetailByTid(id, 0, m_pSpriteIcon, m_pNameCount, m_pSpriteFrame, false);
            }
            if (m_pNameCount != nullptr) {
                // The label was handed to the icon call above, and its text is read back here to
                // append the number: "Sword" with 3 becomes "Sword*3". Without a template the text
                // is still the empty one set at the top, giving "*3".
                const std::string name = m_pNameCount->string();
                std::snprintf(text, sizeof(text), "%s*%d", name.c_str(), static_cast<int>(reward->getNumber()));
                m_pNameCount->setString(text);
            }
        }
    } else if (!faceUp_) {
        NSGameFunction::CCFunctionInterface* function = nullptr;
        if (QX_FunctionMgr::getInstance()->queryFunctionByType(QX_ToyShopInterface::kFunctionType, &function) &&
            function != nullptr) {
            QX_ToyShopInterface* shop = dynamic_cast<QX_ToyShopInterface*>(function);
            // A function of another class gives a price of 0. If the function is not found at all,
            // the label stays empty and the frame is not touched.
            const unsigned int price = shop != nullptr ? shop->nextDrawPrice() : 0;
            std::snprintf(text, sizeof(text), "%s*%d", QX_ItemMgr::getInstance()->getItemNameByTid(kPriceItemId).c_str(),
                          static_cast<int>(price));
            if (m_pNameCount != nullptr) {
                m_pNameCount->setString(text);
                // White is set explicitly, so a colour the label had on the front does not carry
                // over to the price.
                m_pNameCount->setColor(kite::Color3B(255, 255, 255));
            }
            NSGameHelper::setHeadFrame(m_pSpriteFrame, 1, 0, 0, false);
        }
    }
    // The drawn mark does not depend on the face; without a card it keeps its last state.
    if (card_ && m_pNodeDrawed != nullptr) m_pNodeDrawed->setVisible(card_->getisDraw());
}

void QX_DrawEquip::onClicked(kite::Object*) {
    if (!card_) return;
    // A drawn card opens its detail even while face down; only a face-down card not yet drawn goes
    // on to the shop.
    if (faceUp_ || card_->getisDraw()) {
        kite::RefPtr<RewardTempleteValue> reward(card_->convertTemplateValue());
        kite::Scene* scene = kite::Director::getInstance()->runningScene();
        if (!reward || scene == nullptr) return;
        kite::Node* detail = nullptr;
        if (reward->getType() == 1) {
            detail = QX_LayerItemDetail::createByType(reward->getValueID());
        } else {
            // The reward names just a template, so a pet is created from it for the detail page to
            // show. An unknown template leaves detail null and nothing opens.
            QX_PetMgr* pets = QX_PetMgr::getInstance();
            QX_PetTemplate* tmpl = pets->getPetTemplateByID(reward->getValueID());
            QX_PetData* pet = tmpl != nullptr ? QX_PetMgr::createInstance(tmpl, 0, 1) : nullptr;
            if (pet != nullptr) detail = QX_LayerPetDetail::create(pet, 1);
        }
        if (detail != nullptr) scene->addChild(detail, kDetailZ);
        return;
    }
    if (QX_LayerToyShopMain* shop = NSGameHelper::findAncestor<QX_LayerToyShopMain>(this)) {
        // The shop learns which card was chosen by this node's tag, so the tag must be set by
        // whoever places the card.
        shop->onChooseEquip(tag());
        return;
    }
    QX_LOG("QX_DrawEquip::onClicked: no toy shop above the card");
}

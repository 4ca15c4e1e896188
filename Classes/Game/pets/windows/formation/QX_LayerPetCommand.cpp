/*
 * Keeps one page on show and swaps it between the team page and the equipment page. layerPetType_
 * holds the choice: onResetWnd reads it, the two enter methods set it and build a new page, and
 * putPage shows that page in place of the current sub-layer, or pushes it when there is none yet.
 */
#include "QX_LayerPetCommand.h"

#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetTeam.h"
#include "QX_Log.h"
#include "QX_TeamData.h"

QX_LayerPetCommand* QX_LayerPetCommand::create(int layerPetType) {
    return kite::createAutoreleased<QX_LayerPetCommand>(layerPetType);
}

bool QX_LayerPetCommand::init(int layerPetType) {
    if (!QX_ResWindow::init()) return false;
    layerPetType_ = layerPetType;
    // Reset before the first page is built, because enterPetEquip reads this value to choose the
    // pet its page starts on.
    QX_TeamData::getInstance()->setNowPet(0);
    onResetWnd();
    return true;
}

void QX_LayerPetCommand::onResetWnd() {
    if (layerPetType_ == kTeamPage)
        enterTeamPage();
    else if (layerPetType_ == kEquipPage)
        enterPetEquip();
    else
        QX_LOG("init unkown sublayer type:%d", layerPetType_);
}

void QX_LayerPetCommand::putPage(QX_ResWindow* page) {
    if (page == nullptr) return;
    // The old page may be the one whose handler runs now: it stays alive to
    // the end of this call, and the autorelease pool keeps it to the frame's end.
    if (QX_ResWindow* old = getSubLayer()) {
        old->retain();
        old->autorelease();
        old->replaceLayer(page, false);
        // Records the new page as the one the next switch has to replace.
        setSubLayer(page);
    } else {
        pushWindow(page, false);
    }
}

void QX_LayerPetCommand::enterTeamPage() {
    layerPetType_ = kTeamPage;
    putPage(QX_LayerPetTeam::create(1));
}

void QX_LayerPetCommand::enterPetEquip() {
    layerPetType_ = kEquipPage;
    putPage(QX_LayerPetEquipment::create(QX_TeamData::getInstance()->getNowPet()));
}

void QX_LayerPetCommand::onTeamClicked(kite::Object*) {
    if (layerPetType_ == kTeamPage) return;
    enterTeamPage();
    QX_LOG("onChangeTeamClick");
}

void QX_LayerPetCommand::onPetEquipClicked(kite::Object*) {
    if (layerPetType_ == kEquipPage) return;
    enterPetEquip();
    QX_LOG("onPetEquipClicked");
}

// The walk starts at the node itself, so the equipment page passes its parent().
QX_LayerPetCommand* QX_LayerPetCommand::findFrom(kite::Node* node) {
    for (kite::Node* n = node; n != nullptr; n = n->parent())
        if (auto* c = dynamic_cast<QX_LayerPetCommand*>(n)) return c;
    return nullptr;
}

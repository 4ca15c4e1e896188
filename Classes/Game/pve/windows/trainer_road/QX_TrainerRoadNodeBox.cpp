/*
 * Draws a reward box in one of three states and answers a touch according to that state. The map
 * sets the status on each redraw, and onBoxClicked reads it to refuse the touch or pass it to the
 * road window.
 */
#include "QX_TrainerRoadNodeBox.h"

#include "NSGameHelperNodes.h"
#include "QX_Message.h"
#include "QX_TrainerRoadLayerMain.h"
#include "WZGraySprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_TrainerRoadNodeBox::declaration() {
    typedef QX_TrainerRoadNodeBox L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member<kite::Menu>("m_pNodeMenu", &L::m_pNodeMenu)
                                                 .member("m_pMenuImageIcon", &L::m_pMenuImageIcon)
                                                 .on("onBoxClicked")
                                                 .member("m_pNodeEffect", &L::m_pNodeEffect)
                                                 .member<kite::Sprite>("m_pSpriteStatus", &L::m_pSpriteStatus)
                                                 .member<kite::TtfLabel>("m_pForTest", &L::m_pForTest)
                                                 .menuHandler("onBoxClicked", &L::onBoxClicked)
                                                 .build();
    return d;
}

bool QX_TrainerRoadNodeBox::init(QX_TrainerRoadRewardBox* box) {
    if (!initNode(kLayout)) return false;
    setData(box);
    return true;
}

void QX_TrainerRoadNodeBox::setStatus(int status) {
    keepStatus(status);
    // Each look is set both ways, so a box that was ready or taken loses that look when the road
    // starts over.
    NSGameHelper::setShown(m_pNodeEffect, status == kRoadBoxReady);
    if (gray_) gray_->setGray(status == kRoadBoxTaken);
}

void QX_TrainerRoadNodeBox::onBoxClicked(kite::Object*) {
    if (status_ == kRoadBoxNotYet) {
        QX_Message::getInstance()->showMessage(kLockedText);
        return;
    }
    if (status_ == kRoadBoxTaken) {
        QX_Message::getInstance()->showMessage(kTakenText);
        return;
    }
    // The box keeps its status here; its look changes when the reply leads to a redraw of the map.
    if (QX_TrainerRoadLayerMain* main = roadWindow("QX_TrainerRoadNodeBox")) main->send_road_box();
}

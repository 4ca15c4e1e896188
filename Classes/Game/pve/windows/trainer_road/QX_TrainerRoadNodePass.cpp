/*
 * Shows one stage of the road and answers a touch on it. The stage given to setData supplies the
 * names and the picture, and setStatus looks the picture up again from the stored stage, so the
 * stage has to be set before the status. The status and the current flag are kept together,
 * because both the look and the answer to a touch depend on the pair.
 */
#include "QX_TrainerRoadNodePass.h"

#include "NSGameHelperNodes.h"
#include "QX_Message.h"
#include "QX_TrainerRoadLayerMain.h"
#include "WZGraySprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_TrainerRoadNodePass::declaration() {
    typedef QX_TrainerRoadNodePass L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member<kite::Menu>("m_pNodeMenu", &L::m_pNodeMenu)
                                                 .member("m_pMenuItemIcon", &L::m_pMenuItemIcon)
                                                 .on("onDungeonClicked")
                                                 .member("m_pNodeActivity", &L::m_pNodeActivity)
                                                 .member("m_pName", &L::m_pName)
                                                 .member("m_pName1", &L::m_pName1)
                                                 .member<kite::Sprite>("m_pSpriteStatus", &L::m_pSpriteStatus)
                                                 .member<kite::TtfLabel>("m_pForTest", &L::m_pForTest)
                                                 .menuHandler("onDungeonClicked", &L::onDungeonClicked)
                                                 .build();
    return d;
}

bool QX_TrainerRoadNodePass::init(QX_TrainerRoadDungeon* stage) {
    if (!initNode(kLayout)) return false;
    // Kept from the layout's own sprite, since setData gives gray_ the stage's picture; setStatus
    // needs this frame to bring back the locked look.
    if (m_pSpriteStatus) layoutFrame_ = m_pSpriteStatus->displayFrame();
    setData(stage);
    return true;
}

void QX_TrainerRoadNodePass::setData(QX_TrainerRoadDungeon* stage) {
    stage_ = stage;
    // A null stage is stored as well, but the names and picture on show stay as they were.
    if (stage == nullptr) return;
    NSGameHelper::setText(m_pName, stage->getName());
    NSGameHelper::setText(m_pName1, stage->getName());
    NSGameHelper::setFrame(gray_.get(), kite::SpriteFrameCache::getInstance()->spriteFrameByName(stage->getHid()));
}

void QX_TrainerRoadNodePass::setStatus(int status, bool current) {
    keepStatus(status);
    current_ = current;
    const bool open = status == kRoadDungeonOpen;
    NSGameHelper::setShown(m_pNodeActivity, open && current);
    // Without the grey copy there is nothing to paint, yet the status and flag are already stored,
    // so touches still get the right answer.
    if (!gray_) return;
    kite::SpriteFrame* picture =
        stage_ ? kite::SpriteFrameCache::getInstance()->spriteFrameByName(stage_->getHid()) : nullptr;
    // (0, false) ends here with the layout's frame in grey; (0, true) goes on to the stage's
    // picture with setGray(false), and (1, false) to the same picture with setGray(true).
    if (open && !current) {
        if (layoutFrame_) gray_->setDisplayFrame(layoutFrame_.get());
        gray_->setGray(true);
        return;
    }
    // A picture missing from the frame cache leaves the previous one in place; the grey state is
    // still set.
    if (picture != nullptr) gray_->setDisplayFrame(picture);
    gray_->setGray(!open);
}

void QX_TrainerRoadNodePass::onDungeonClicked(kite::Object*) {
    if (status_ == kRoadDungeonPassed) {
        QX_Message::getInstance()->showMessage(kPassedText);
        return;
    }
    if (status_ == kRoadDungeonOpen && !current_) {
        QX_Message::getInstance()->showMessage(kLockedText);
        return;
    }
    if (QX_TrainerRoadLayerMain* main = roadWindow("QX_TrainerRoadNodePass"))
        main->send_road_fight(stage_ ? stage_->getName() : std::string());
}

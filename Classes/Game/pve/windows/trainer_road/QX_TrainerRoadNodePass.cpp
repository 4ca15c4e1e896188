#include "QX_TrainerRoadNodePass.h"

#include "QX_Log.h"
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
                                                 .member("m_pNodeMenu", &L::m_pNodeMenu)
                                                 .member("m_pMenuItemIcon", &L::m_pMenuItemIcon)
                                                 .on("onDungeonClicked")
                                                 .member("m_pNodeActivity", &L::m_pNodeActivity)
                                                 .member("m_pName", &L::m_pName)
                                                 .member("m_pName1", &L::m_pName1)
                                                 .member("m_pSpriteStatus", &L::m_pSpriteStatus)
                                                 .member("m_pForTest", &L::m_pForTest)
                                                 .menuHandler("onDungeonClicked", &L::onDungeonClicked)
                                                 .build();
    return d;
}

QX_TrainerRoadNodePass* QX_TrainerRoadNodePass::create(QX_TrainerRoadDungeon* stage) {
    QX_TrainerRoadNodePass* node = new QX_TrainerRoadNodePass();
    if (!node->initWithStage(stage)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

WZGraySprite* QX_TrainerRoadNodePass::makeGrayCopy(kite::Sprite* status) {
    if (status == nullptr) return nullptr;
    WZGraySprite* copy = nullptr;
    if (status->displayFrame() != nullptr) {
        copy = WZGraySprite::createWithSpriteFrame(status->displayFrame());
    } else {
        copy = new WZGraySprite();
        if (!copy->init()) {
            copy->release();
            return nullptr;
        }
        copy->autorelease();
    }
    if (copy == nullptr) return nullptr;
    copy->setPosition(status->position());
    copy->setAnchor(status->anchor());
    copy->setGray(false);
    if (kite::Node* parent = status->parent()) parent->addChild(copy, status->zOrder());
    status->setVisible(false);
    return copy;
}

bool QX_TrainerRoadNodePass::initWithStage(QX_TrainerRoadDungeon* stage) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeMenu) m_pNodeMenu->setSwallowsTouches(false);
    if (m_pSpriteStatus) layoutFrame_ = m_pSpriteStatus->displayFrame();
    gray_ = makeGrayCopy(m_pSpriteStatus);
    setData(stage);
    return true;
}

void QX_TrainerRoadNodePass::setData(QX_TrainerRoadDungeon* stage) {
    stage_ = stage;
    if (stage == nullptr) return;
    if (m_pName) m_pName->setString(stage->getName().c_str());
    if (m_pName1) m_pName1->setString(stage->getName().c_str());
    if (gray_) {
        if (kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(stage->getHid()))
            gray_->setDisplayFrame(frame);
    }
}

void QX_TrainerRoadNodePass::setStatus(int status, bool current) {
    status_ = status;
    current_ = current;
    if (m_pForTest) m_pForTest->setString("");
    const bool open = status == kRoadDungeonOpen;
    if (m_pNodeActivity) m_pNodeActivity->setVisible(open && current);
    if (!gray_) return;
    kite::SpriteFrame* picture =
        stage_ ? kite::SpriteFrameCache::getInstance()->spriteFrameByName(stage_->getHid()) : nullptr;
    if (open && !current) {
        if (layoutFrame_) gray_->setDisplayFrame(layoutFrame_.get());
        gray_->setGray(true);
        return;
    }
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
    QX_TrainerRoadLayerMain* main = QX_TrainerRoadLayerMain::ancestorOf(this);
    if (main == nullptr) {
        QX_LOG("QX_TrainerRoadNodePass: no road window above the stage");
        return;
    }
    main->send_road_fight(stage_ ? stage_->getName() : std::string());
}

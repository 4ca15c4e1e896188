#include "QX_TrainerRoadNodeBox.h"

#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_TrainerRoadLayerMain.h"
#include "QX_TrainerRoadNodePass.h"
#include "WZGraySprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_TrainerRoadNodeBox::declaration() {
    typedef QX_TrainerRoadNodeBox L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pNodeMenu", &L::m_pNodeMenu)
                                                 .member("m_pMenuImageIcon", &L::m_pMenuImageIcon)
                                                 .on("onBoxClicked")
                                                 .member("m_pNodeEffect", &L::m_pNodeEffect)
                                                 .member("m_pSpriteStatus", &L::m_pSpriteStatus)
                                                 .member("m_pForTest", &L::m_pForTest)
                                                 .menuHandler("onBoxClicked", &L::onBoxClicked)
                                                 .build();
    return d;
}

QX_TrainerRoadNodeBox* QX_TrainerRoadNodeBox::create(QX_TrainerRoadRewardBox* box) {
    QX_TrainerRoadNodeBox* node = new QX_TrainerRoadNodeBox();
    if (!node->initWithBox(box)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool QX_TrainerRoadNodeBox::initWithBox(QX_TrainerRoadRewardBox* box) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeMenu) m_pNodeMenu->setSwallowsTouches(false);
    gray_ = QX_TrainerRoadNodePass::makeGrayCopy(m_pSpriteStatus);
    setData(box);
    return true;
}

void QX_TrainerRoadNodeBox::setStatus(int status) {
    status_ = status;
    if (m_pForTest) m_pForTest->setString("");
    if (m_pNodeEffect) m_pNodeEffect->setVisible(status == kRoadBoxReady);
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
    QX_TrainerRoadLayerMain* main = QX_TrainerRoadLayerMain::ancestorOf(this);
    if (main == nullptr) {
        QX_LOG("QX_TrainerRoadNodeBox: no road window above the box");
        return;
    }
    main->send_road_box();
}

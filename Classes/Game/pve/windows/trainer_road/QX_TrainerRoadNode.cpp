/*
 * Gives stage and box nodes their common setup and their way back to the road window. initNode has
 * to succeed before the grey copy exists, and keepStatus stores the status from which a derived
 * node draws its look.
 */
#include "QX_TrainerRoadNode.h"

#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "QX_TrainerRoadLayerMain.h"
#include "WZGraySprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

QX_TrainerRoadNode::QX_TrainerRoadNode(int status) : status_(status) {}

QX_TrainerRoadNode::~QX_TrainerRoadNode() = default;

WZGraySprite* QX_TrainerRoadNode::makeGrayCopy(kite::Sprite* status) {
    if (status == nullptr) return nullptr;
    // A sprite without a frame still gets a copy, only an empty one.
    WZGraySprite* copy = status->displayFrame() != nullptr ? WZGraySprite::createWithSpriteFrame(status->displayFrame())
                                                           : kite::createAutoreleased<WZGraySprite>();
    if (copy == nullptr) return nullptr;
    copy->setPosition(status->position());
    copy->setAnchor(status->anchor());
    copy->setGray(false);
    // The copy takes the sprite's draw order under the same parent; without a parent it stays
    // unattached.
    if (kite::Node* parent = status->parent()) parent->addChild(copy, status->zOrder());
    status->setVisible(false);
    return copy;
}

bool QX_TrainerRoadNode::initNode(const char* layout) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(layout);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeMenu) m_pNodeMenu->setSwallowsTouches(false);
    gray_ = makeGrayCopy(m_pSpriteStatus);
    return true;
}

void QX_TrainerRoadNode::keepStatus(int status) {
    status_ = status;
    NSGameHelper::setText(m_pForTest, "");
}

// Looked up at each touch, because the map creates its nodes before it is itself put into the
// window.
QX_TrainerRoadLayerMain* QX_TrainerRoadNode::roadWindow(const char* who) {
    QX_TrainerRoadLayerMain* main = QX_TrainerRoadLayerMain::ancestorOf(this);
    if (main == nullptr) QX_LOG("%s: no road window above the node", who);
    return main;
}

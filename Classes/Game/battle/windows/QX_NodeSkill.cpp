/*
 * Holds one content node at a time: setContent detaches the old one before adding the next.
 */
#include "QX_NodeSkill.h"

bool QX_NodeSkill::init() {
    if (!kite::Node::init()) return false;
    setScale(kScale);
    return true;
}

void QX_NodeSkill::setContent(kite::Node* content) {
    if (content_) content_->removeFromParent();
    content_ = content;
    if (content_) addChild(content_);
}

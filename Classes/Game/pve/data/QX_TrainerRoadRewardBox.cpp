/*
 * Reads a reward box's id and location, using the stage's parser so both kinds of location follow
 * the same rules.
 */
#include "QX_TrainerRoadRewardBox.h"

#include <cstdlib>

#include "QX_TrainerRoadDungeon.h"
#include "QX_XmlNode.h"

bool QX_TrainerRoadRewardBox::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    id_ = std::atoi(node->queryAttributeByName("id")->cString());
    location_ = QX_TrainerRoadDungeon::parseLocation(node->queryAttributeByName("location")->cString());
    return true;
}

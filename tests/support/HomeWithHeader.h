// A home layer (tag 101) added to a scene, holding a layer with a role header
// (z 11) whose "headinfo" menu is bound; the header starts visible.
#pragma once

#include <gtest/gtest.h>

#include "QX_LayerRoleInfoHeader.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"

namespace qxtest {

inline QX_LayerRoleInfoHeader* addHomeWithHeader(kite::Scene* scene) {
    kite::Node* home = kite::Node::create();
    scene->addChild(home, 0, 101);
    QX_LayerRoleInfoHeader* header = QX_LayerRoleInfoHeader::create();
    kite::Menu* menu = kite::Menu::create();
    header->addChild(menu);
    EXPECT_TRUE(header->onAssignMember(header, "headinfo", menu));
    kite::Node* mainLayer = kite::Node::create();
    mainLayer->addChild(header, 11);
    home->addChild(mainLayer);
    return header;
}

}  // namespace qxtest

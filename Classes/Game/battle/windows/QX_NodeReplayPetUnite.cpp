/*
 * Fills one entry of a replay's team list from a pet's type, its rank and whether it fell. init
 * has to load the layout first, since that binds the members listed in declaration, and then fills
 * those that were found.
 */
#include "QX_NodeReplayPetUnite.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_NodePet.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeReplayPetUnite::declaration() {
    typedef QX_NodeReplayPetUnite L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("name", &L::name)
                                                 .member("m_pNodeIcon", &L::m_pNodeIcon)
                                                 .member("m_pNodeIsDead", &L::m_pNodeIsDead)
                                                 .build();
    return d;
}

bool QX_NodeReplayPetUnite::init(unsigned short typeId, unsigned short rank, bool fallen) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    // A missing layout fails the whole init, while a missing member or icon only leaves its part
    // out.
    if (root == nullptr) return false;
    addChild(root);
    NSGameHelper::setShown(m_pNodeIsDead, fallen);
    if (m_pNodeIcon)
        if (QX_NodePet* icon = QX_NodePet::create(typeId, 0, static_cast<short>(rank), true)) m_pNodeIcon->addChild(icon);
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    if (name) {
        name->setString(pets->getPetRealName(typeId, rank).c_str());
        // The colour needs the pet's template for its star; for an unknown type the label keeps
        // the colour it had.
        if (QX_PetTemplate* t = pets->getPetTemplateByID(typeId)) NSGameHelper::setColorByStar(name, t->getPetStar());
    }
    return true;
}

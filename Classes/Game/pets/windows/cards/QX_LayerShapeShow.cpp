/*
 * Shows the three forms of one pet template, each with card picture and name, in a popup that
 * removes itself when closed. setTypeId looks the template up and hands it to setTemplate, which
 * walks forms 1 to 3 through getShape and getShapeName. init has to run first, because reading the
 * layout there is what finds the sprites and labels.
 */
#include "QX_LayerShapeShow.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerUnTouchable.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerShapeShow::declaration() {
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<QX_LayerShapeShow>()
                                                 .member("m_pShap1", &QX_LayerShapeShow::m_pShap1)
                                                 .member("m_pShap2", &QX_LayerShapeShow::m_pShap2)
                                                 .member("m_pShap3", &QX_LayerShapeShow::m_pShap3)
                                                 .member("m_pNameShap1", &QX_LayerShapeShow::m_pNameShap1)
                                                 .member("m_pNameShap2", &QX_LayerShapeShow::m_pNameShap2)
                                                 .member("m_pNameShap3", &QX_LayerShapeShow::m_pNameShap3)
                                                 .member("m_pLabelTitle", &QX_LayerShapeShow::m_pLabelTitle)
                                                 .menuHandler("onCloseClicked", &QX_LayerShapeShow::onCloseClicked)
                                                 .build();
    return d;
}

bool QX_LayerShapeShow::init() {
    if (!QX_ResWindow::init()) return false;
    // Added ahead of the layout so that it lies beneath it; in the other order it would cover the
    // popup's own nodes.
    addChild(NSGameHelper::createDisableTouchLayer());
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

// Forms count from 1, and a number outside 1 to 3 gives null.
kite::Sprite* QX_LayerShapeShow::getShape(int form) const {
    return form == 1 ? m_pShap1 : form == 2 ? m_pShap2 : form == 3 ? m_pShap3 : nullptr;
}

kite::TtfLabel* QX_LayerShapeShow::getShapeName(int form) const {
    return form == 1 ? m_pNameShap1 : form == 2 ? m_pNameShap2 : form == 3 ? m_pNameShap3 : nullptr;
}

void QX_LayerShapeShow::setTemplate(QX_PetTemplate* tmpl, const char* title) {
    if (tmpl != nullptr) {
        for (int form = 1; form <= 3; ++form) {
            NSGameHelper::setSpriteFrame(getShape(form), tmpl->getPetCardByShape(form));
            NSGameHelper::setText(getShapeName(form), tmpl->getPetNameByShape(form));
        }
    }
    // Stands outside the template check, so a popup without a template still gets its title.
    if (title != nullptr && m_pLabelTitle) m_pLabelTitle->setString(title);
}

void QX_LayerShapeShow::setTypeId(unsigned short typeId) {
    setTemplate(QX_PetMgr::getInstance()->getPetTemplateByID(typeId), kFormsTitle);
}

// The parent may hold the last reference, so nothing may touch the popup's members after this
// call.
void QX_LayerShapeShow::onCloseClicked(kite::Object*) { removeFromParent(true); }

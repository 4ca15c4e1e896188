/*
 * Fills a chooser cell from a picture-book entry and its template, and passes a press up to the
 * nearest QX_ChangeHead above it. setForm packs type id and shape into one number and puts it on
 * the button as its tag, so the sender handed on carries the choice. init has to load the layout
 * first, as setForm fills the nodes bound there.
 */
#include "QX_NodeHeadPortrait.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ChangeHead.h"
#include "QX_DataShowPic.h"
#include "QX_Log.h"
#include "QX_PetTemplate.h"
#include "QX_RoleHeadPicture.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {
const int kPetKind = 0;  // setHeadFrame's kind of pet frames
}

const kite::LayoutDeclaration& QX_NodeHeadPortrait::declaration() {
    typedef QX_NodeHeadPortrait C;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<C>()
                                                    .member("scrollmenu", &C::scrollmenu)
                                                    .member("cellSize", &C::cellSize)
                                                    .member("ItemIcon", &C::ItemIcon)
                                                    .member("IconFrame", &C::IconFrame)
                                                    .member("name", &C::name)
                                                    .member("m_pDetailButton", &C::m_pDetailButton).on("onDetailClicked")
                                                    .menuHandler("onDetailClicked", &C::onDetailClicked)
                                                    .build();
    return decl;
}

bool QX_NodeHeadPortrait::init() {
    if (!QX_ResWindow::init()) return false;
    setContentSize(kite::Size());
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // A touch that starts on the button can still reach what lies under the cell.
    if (scrollmenu != nullptr) scrollmenu->setSwallowsTouches(false);
    return true;
}

kite::Size QX_NodeHeadPortrait::getCellSize() const { return cellSize != nullptr ? cellSize->contentSize() : kite::Size(); }

void QX_NodeHeadPortrait::setForm(const QX_PicShow& pic, const QX_PetTemplate& tmpl) {
    // Type 1234 in shape 2 becomes 20001234. QX_RoleHeadPicture::templateOf splits it with the
    // same factor, so both must keep using kShapeFactor.
    headId_ = static_cast<unsigned int>(pic.getPetTypeID() + pic.getShape() * QX_RoleHeadPicture::kShapeFactor);
    NSGameHelper::setSpriteFrame(ItemIcon, tmpl.getPetFaceByShape(pic.getShape()));
    // The pet head frame of the template's star (no breakthrough effect: a cell shows a form, not a rank).
    if (IconFrame != nullptr) NSGameHelper::setHeadFrame(IconFrame, tmpl.getPetStar(), kPetKind, 0, false);
    NSGameHelper::setText(name, tmpl.getPetNameByShape(pic.getShape()));
    if (m_pDetailButton != nullptr) m_pDetailButton->setTag(static_cast<int>(headId_));
}

void QX_NodeHeadPortrait::onDetailClicked(kite::Object* sender) {
    // The cell keeps no pointer to its chooser and looks for it at each press, so it works at any
    // depth below one. Without a chooser the press is only logged.
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_ChangeHead* chooser = dynamic_cast<QX_ChangeHead*>(n)) {
            chooser->onDetailClicked(sender);
            return;
        }
    }
    QX_LOG("QX_NodeHeadPortrait: no head chooser above the cell");
}

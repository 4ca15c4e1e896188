/*
 * Fills one destiny row and opens a popup from its icon. setData colours the row by the active
 * flag, then resolves what the destiny needs by its type, a pet template for 1 and an item
 * template for 2, and finally writes the name and the effects. Only a pet template that was found
 * is kept in partner_, and onIconClicked depends on it together with name_. The popup needs a
 * detail card among the row's ancestors.
 */
#include "QX_NodeDestiny.h"

#include <cstdio>
#include <cstring>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DestinyAttribute.h"
#include "QX_DestinyData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerShapeShow.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeDestiny::declaration() {
    typedef QX_NodeDestiny W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pIcon", &W::m_pIcon)
                                                    .member("m_pFrame", &W::m_pFrame)
                                                    .member("m_pSkillName", &W::m_pSkillName)
                                                    .member("m_pSkillEffective", &W::m_pSkillEffective)
                                                    .member("m_pDesc", &W::m_pDesc)
                                                    .member<kite::Node>("m_pNodeSize", &W::m_pNodeSize)
                                                    .menuHandler("onIconClicked", &W::onIconClicked)
                                                    .build();
    return decl;
}

QX_NodeDestiny* QX_NodeDestiny::create(QX_DestinyData* destiny, bool active) {
    if (destiny == nullptr) return nullptr;
    QX_NodeDestiny* row = kite::createAutoreleased<QX_NodeDestiny>();
    if (row != nullptr) row->setData(destiny, active);
    return row;
}

// Joins the attributes into one string in list order. A null list gives an empty string, and
// entries whose value is not above zero are left out.
std::string QX_NodeDestiny::effectText(kite::ObjectArray* attributes) {
    std::string out;
    if (attributes == nullptr) return out;
    char piece[256];
    for (kite::Object* o : attributes->items()) {
        const QX_DestinyAttribute* a = dynamic_cast<QX_DestinyAttribute*>(o);
        // An entry that is not a destiny attribute ends the list; later entries are not read.
        if (a == nullptr) break;
        if (!(a->getValue() > 0)) continue;
        const int t = a->getType();
        // These types hold hundredths of a percent: 1500 is shown as +15%, while for another type
        // 1500 is shown as +1500. Both forms are rounded to whole numbers, and a piece is cut at
        // 255 bytes.
        if (t == 13 || t == 14 || t == 17 || t == 18)
            std::snprintf(piece, sizeof(piece), "%s +%.0f%%", a->getName(), a->getValue() / 100);
        else
            std::snprintf(piece, sizeof(piece), "%s +%.0f ", a->getName(), a->getValue());
        out += piece;
    }
    return out;
}

void QX_NodeDestiny::setData(QX_DestinyData* destiny, bool active) {
    if (destiny == nullptr) return;
    const kite::Color3B text = active ? kite::Color3B(108, 29, 35) : kite::Color3B(127, 127, 127);
    for (kite::TtfLabel* l : {m_pSkillName, m_pSkillEffective, m_pDesc})
        if (l != nullptr) l->setColor(text);
    if (m_pIcon != nullptr) m_pIcon->setColor(active ? kite::Color3B(255, 255, 255) : kite::Color3B(127, 127, 127));
    // Cleared before the lookup, so a row that is filled again cannot keep the previous destiny's
    // partner when the new one needs an item or its template is not found.
    partner_ = nullptr;
    char desc[256];
    const int need = destiny->getDestinyNeed1();
    // Checked before narrowing, because 70000 would otherwise wrap to 4464 and name a different
    // template. A need outside the 16-bit range becomes id 0.
    const unsigned short id = need >= 0 && need <= 0xFFFF ? static_cast<unsigned short>(need) : 0;
    if (destiny->getDestinyType() == 1) {
        QX_PetMgr* mgr = QX_PetMgr::getInstance();
        // Without a template the icon, frame and description keep what they showed before; the
        // name and the effects are still written below.
        if (mgr->hasPetTemplate(id)) {
            QX_PetTemplate* tmpl = mgr->getPetTemplateByID(id);
            NSGameHelper::setSpriteFrame(m_pIcon, tmpl->getPetFace());
            NSGameHelper::setHeadFrame(m_pFrame, tmpl->getPetStar(), 0, 0, true);
            NSGameHelper::creatMaskSprite(m_pIcon, nullptr, false);
            std::snprintf(desc, sizeof(desc), "同\"%s\"组队", tmpl->getPetName());
            NSGameHelper::setText(m_pDesc, desc);
            partner_ = tmpl;
        }
    } else if (destiny->getDestinyType() == 2) {
        if (const QX_ItemTemplate* item = QX_ItemMgr::getInstance()->getItemTemplateByID(id)) {
            NSGameHelper::setSpriteFrame(m_pIcon, item->getItemIcon());
            NSGameHelper::setHeadFrame(m_pFrame, item->getItemStar(), 1, 0, true);
            NSGameHelper::creatMaskSprite(m_pIcon, nullptr, false);
            std::snprintf(desc, sizeof(desc), "装备\"%s\"", item->getItemName());
            NSGameHelper::setText(m_pDesc, desc);
        }
    }
    // Kept as a member because the popup receives the same name when the icon is touched later.
    name_ = destiny->getDestinyName();
    NSGameHelper::setText(m_pSkillName, name_.c_str());
    NSGameHelper::setText(m_pSkillEffective, effectText(destiny->getDestinyAttributeArray()).c_str());
}

void QX_NodeDestiny::onIconClicked(kite::Object*) {
    // Null for an item destiny and for a partner whose template was not found, so touching those
    // icons has no effect.
    if (!partner_) return;
    QX_LayerPetDetail* card = NSGameHelper::findAncestor<QX_LayerPetDetail>(this);
    if (card == nullptr) return;
    if (QX_LayerShapeShow* popup = QX_LayerShapeShow::create()) {
        popup->setTemplate(partner_.get(), name_.c_str());
        // Added to the card rather than to this row, so the popup is not a child of the scrolled
        // page.
        card->addChild(popup);
    }
}

// Looks a label up by its layout member name, which must not be null as it goes to strcmp. An
// unknown name gives null, and so does a label that the layout did not bind.
kite::TtfLabel* QX_NodeDestiny::label(const char* member) const {
    const std::pair<const char*, kite::TtfLabel*> labels[] = {
        {"m_pSkillName", m_pSkillName}, {"m_pSkillEffective", m_pSkillEffective}, {"m_pDesc", m_pDesc}};
    for (const auto& l : labels)
        if (std::strcmp(l.first, member) == 0) return l.second;
    return nullptr;
}

/*
 * Looks up a template's texts by form and fills its talents, skills and destinies from XML.
 * QX_PetMgr::initTemplete calls the three readers while it builds a template, one call per
 * matching child element; each ignores a null element. The text getters then return pointers into
 * the template's own strings, which hold until that text is set again or the template is
 * destroyed.
 */
#include "QX_PetTemplate.h"

#include <string>

#include "QX_AttributeCursor.h"
#include "QX_DestinyAttribute.h"
#include "QX_DestinyMgr.h"
#include "QX_Log.h"

namespace {

// Form 1, 2, or 3 and up, as an index; -1 for form 0 and below.
int indexOfForm(int form) { return form <= 0 ? -1 : form >= 3 ? 2 : form - 1; }

}  // namespace

// Form 2 gives index 1, form 5 gives index 2, and form 0 gives null. An empty name is returned as
// it is, without the fallback of getPetNameByShape.
const char* QX_PetTemplate::getPetName(int form) const {
    int i = indexOfForm(form);
    if (i < 0) {
        QX_LOG("QX_PetTemplate::getPetName ERROR");
        return nullptr;
    }
    return forms_[i].name.c_str();
}

const char* QX_PetTemplate::getPetCard(int form) const {
    int i = indexOfForm(form);
    if (i < 0) {
        QX_LOG("QX_PetTemplate::getPetCard ERROR");
        return nullptr;
    }
    return forms_[i].card.c_str();
}

const char* QX_PetTemplate::getPetFace(int form) const {
    int i = indexOfForm(form);
    if (i < 0) {
        QX_LOG("QX_PetTemplate::getPetFace ERROR");
        return forms_[0].face.c_str();
    }
    return forms_[i].face.c_str();
}

void QX_PetTemplate::getTalents(const xmlNode* atrributes, xmlDoc* names) {
    if (atrributes == nullptr) return;
    for (const xmlNode* n = atrributes->children; n; n = n->next) {
        if (!QX_AttributeCursor::named(n, "Attribute")) continue;
        QX_DestinyAttribute* talent = QX_DestinyMgr::getInstance()->readAttribute(n, names);
        talents_->addObject(talent);
        // talents_ holds its own reference by now, so the one returned by readAttribute is given
        // up.
        talent->release();
    }
}

void QX_PetTemplate::getSkills(const xmlNode* skills) {
    if (skills == nullptr) return;
    static const char* const kSlots[kSkillSlots] = {"skill1", "skill2", "skill3", "skill4",
                                                   "skill5", "skill6", "skill7"};
    // The slot follows from the element's name, not its position: `skill3` with skillID 210 sets
    // skills_[2] to 210 wherever it stands. A missing skillID writes 0, and a slot without an
    // element keeps its value.
    for (const xmlNode* n = skills->children; n; n = n->next) {
        for (int slot = 0; slot < kSkillSlots; ++slot) {
            if (!QX_AttributeCursor::named(n, kSlots[slot])) continue;
            const xmlAttr* id = QX_AttributeCursor::find(n, "skillID");
            skills_[slot] = id ? static_cast<int>(QX_AttributeCursor::number(QX_AttributeCursor::text(id))) : 0;
            break;
        }
    }
}

void QX_PetTemplate::getDestinys(const xmlNode* destinys) {
    if (destinys == nullptr) return;
    // destiniesRead_ is a member, so a second `destinys` element continues after the first. The
    // bound keeps the write inside the five slots.
    for (const xmlNode* n = destinys->children; n && destiniesRead_ < kDestinySlots; n = n->next) {
        if (!QX_AttributeCursor::named(n, "destiny")) continue;
        const xmlAttr* id = QX_AttributeCursor::find(n, "destinyID");
        // An element without destinyID still takes up a slot, with id 0.
        destinies_[destiniesRead_++] =
            id ? static_cast<int>(QX_AttributeCursor::number(QX_AttributeCursor::text(id))) : 0;
    }
}

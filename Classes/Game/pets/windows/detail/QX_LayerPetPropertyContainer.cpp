/*
 * Restacks whatever children the layer holds and, separately, turns a pet's skills into coloured
 * rich-text rows. sort measures first and places second, because y is counted down from the total
 * height. installSkills is static and touches no layer: it finds the pet's template, has
 * skillMarkup format each skill it finds and pushes the text into the list it was given.
 */
#include "QX_LayerPetPropertyContainer.h"

#include <string>
#include <vector>

#include "QX_NodeSkillContainer.h"
#include "QX_NodeSkillUint.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_SkillData.h"
#include "QX_SkillMgr.h"
#include "RichText.h"

QX_LayerPetPropertyContainer* QX_LayerPetPropertyContainer::create(QX_PetData* pet) {
    QX_LayerPetPropertyContainer* layer = create();
    if (layer != nullptr) layer->setData(pet);
    return layer;
}

void QX_LayerPetPropertyContainer::setData(QX_PetData*) { sort(); }

void QX_LayerPetPropertyContainer::sort() {
    float total = 0;
    float widest = 0;
    for (kite::Node* child : children()) {
        total += child->contentSize().height;
        if (child->contentSize().width > widest) widest = child->contentSize().width;
    }
    float placed = 0;
    const std::vector<kite::Node*> all(children().begin(), children().end());
    // The last child goes on top. With heights 100 and 50 the total is 150, so the second child
    // gets y 125 and the first gets y 50.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const kite::Size s = (*it)->contentSize();
        (*it)->setPosition(s.width / 2, total - placed - s.height / 2);
        placed += s.height;
    }
    setContentSize(kite::Size(widest, total));
}

// Below the slot's threshold both parts turn grey and the slot's caption is put between the colon
// and the description; a quality equal to the threshold already counts as reached. Name and
// description are joined as C strings, so neither may be null.
std::string QX_LayerPetPropertyContainer::skillMarkup(const char* name, const char* description, int slot, int quality) {
    const bool below = quality < QX_NodeSkillUint::threshold(slot);
    const std::string namePart = std::string(below ? "[color=666666]" : "[color=77ffff]") + name + "[/color]";
    const std::string activation = below ? QX_NodeSkillUint::richCaption(slot) : "";
    const std::string descPart = std::string(below ? "[color=666666]" : "[color=00fe77]") + description + "[/color]";
    return namePart + ":" + activation + descPart;
}

bool QX_LayerPetPropertyContainer::installSkills(QX_NodeSkillContainer* list, QX_PetData* pet, unsigned char first,
                                                 unsigned char last) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    if (last < first || pet == nullptr || !mgr->hasPetTemplate(pet->getPetTypeID())) return false;
    const QX_PetTemplate* tmpl = mgr->getPetTemplateByID(pet->getPetTypeID());
    for (int s = last; s >= first; --s) {  // int: a walk from slot 0 ends instead of wrapping
        const int id = tmpl->getSkillIDByIndex(s);
        QX_SkillData* skill = id != 0 ? QX_SkillMgr::getInstance()->getSkillDataByID(id) : nullptr;
        // Empty slots and unknown skills are passed over, so true does not mean that a row was
        // added.
        if (skill == nullptr || list == nullptr) continue;
        const std::string markup = skillMarkup(skill->getSkillName(), skill->getSkillDescription(), s, pet->getPetQuallity());
        if (RichText* text = RichText::create(markup.c_str(), 24, kite::Size(list->getOriginalContainerSize().width, 0), 0, 0)) {
            text->setAnchor(kite::Point(0, 0));
            list->pushNode(text);
        }
    }
    return true;
}

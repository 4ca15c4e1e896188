// A plain layer that stacks its children downward from the top, and the
// builder of a rich-text skill list (installSkills). Nothing calls them yet.
#pragma once

#include <string>

#include "kite/scene/Layer.h"

class QX_NodeSkillContainer;
class QX_PetData;

class QX_LayerPetPropertyContainer : public kite::Layer {
public:
    KITE_CREATE(QX_LayerPetPropertyContainer)
    static QX_LayerPetPropertyContainer* create(QX_PetData* pet);
    // False when last < first or without a pet or template. Slots run from
    // last down to first; the walk never wraps below slot 0.
    static bool installSkills(QX_NodeSkillContainer* list, QX_PetData* pet, unsigned char first, unsigned char last);
    // The rich text of one skill row at a quality.
    static std::string skillMarkup(const char* name, const char* description, int slot, int quality);
    void setData(QX_PetData* pet);
    void sort();
};

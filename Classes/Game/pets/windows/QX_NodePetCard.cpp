/*
 * Makes a card only for a known template, storing its id and quality after the node is created.
 */
#include "QX_NodePetCard.h"

#include "QX_PetMgr.h"

QX_NodePetCard* QX_NodePetCard::create(unsigned short typeId, unsigned short quality) {
    if (!QX_PetMgr::getInstance()->hasPetTemplate(typeId)) return nullptr;
    QX_NodePetCard* card = create();
    if (card != nullptr) {
        card->typeId_ = typeId;
        card->quality_ = quality;
    }
    return card;
}

#include "QX_NodePetDeploy.h"

#include <cstdio>

#include "QX_DataShowPic.h"
#include "QX_NodePicIcon.h"
#include "QX_PetData.h"
#include "kite/base/ObjectArray.h"

void QX_NodePetDeploy::setData(unsigned char star) {
    star_ = star;
    char text[64];
    std::snprintf(text, sizeof(text), "%d星精灵", static_cast<int>(star));
    title_ = text;
    setTitle(title_.c_str());
}

void QX_NodePetDeploy::buildContent() {
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    kite::ObjectArray* configured = kite::ObjectArray::create();
    book->getClientQX_PetTemplateArrayByStar(configured, star_);
    kite::ObjectArray* shown = kite::ObjectArray::create();
    QX_DataShowPic::buildDisplayEntries(configured, book->getCollectedPets(), true, shown);
    setContent(QX_NodePicIcon::createGrid(shown, QX_NodePicIcon::kPet));
}

#include "QX_NodeEquipDeploy.h"

#include <cstdio>

#include "QX_DataShowPic.h"
#include "QX_NodePicIcon.h"
#include "QX_PetData.h"
#include "kite/base/ObjectArray.h"

void QX_NodeEquipDeploy::setData(unsigned char star) {
    star_ = star;
    char text[64];
    std::snprintf(text, sizeof(text), "%d星装备", static_cast<int>(star));
    title_ = text;
    setTitle(title_.c_str());
}

void QX_NodeEquipDeploy::buildContent() {
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    kite::ObjectArray* configured = kite::ObjectArray::create();
    book->getClientEquipTempleteArrayByStar(configured, star_);
    kite::ObjectArray* shown = kite::ObjectArray::create();
    QX_DataShowPic::buildDisplayEntries(configured, book->getCollectedEquipments(), false, shown);
    setContent(QX_NodePicIcon::createGrid(shown, QX_NodePicIcon::kItem));
}

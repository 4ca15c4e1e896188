/*
 * Reads a detail reply completely before it touches the pet, then rebuilds the pet's attribute
 * list from the values.
 */
#include "QX_PetDetailReply.h"

#include <libxml/tree.h>

#include "QX_DestinyAttribute.h"
#include "QX_DestinyMgr.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_XmlReader.h"
#include "kite/base/ObjectArray.h"

bool QX_PetDetailReply::read(QX_MsgBuffer* payload, unsigned long long shownUid) {
    if (payload == nullptr) return false;
    unsigned long long uid = 0;
    if (!payload->readU64(&uid)) {
        QX_LOG("QX_PetDetailReply: the reply has no pet id");
        return false;
    }
    if (uid != shownUid) return false;
    // The values wait in this local array, so a reply cut at any of them returns with the old
    // attributes still in place.
    unsigned short values[kValues] = {};
    for (int i = 0; i < kValues; ++i) {
        if (!payload->readU16(&values[i])) {
            QX_LOG("QX_PetDetailReply: the values of pet %llu are cut after %d; nothing changes", uid, i);
            return false;
        }
    }
    QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(uid);
    if (pet == nullptr) return false;
    // One parsed document serves all 14 name lookups and is freed after the loop.
    xmlDoc* names = QX_XmlReader::readXml(QX_DestinyMgr::kNames);
    pet->clearDetailAttributes();
    kite::ObjectArray* details = pet->detailAttributes();
    for (int i = 0; i < kValues; ++i) {
        QX_DestinyAttribute* attribute = QX_DestinyAttribute::create();
        // Position decides the type: values[0] goes to type 11, values[10] to type 3.
        attribute->setType(kTypes[i]);
        attribute->setValue(static_cast<float>(values[i]));
        QX_DestinyMgr::getInstance()->getDestinyAttribute(attribute, names);
        details->addObject(attribute);
    }
    if (names != nullptr) xmlFreeDoc(names);
    return true;
}

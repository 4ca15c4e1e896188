/*
 * Loads the title table into a map when the manager is constructed and answers lookups by id from
 * it. If the file cannot be read the map stays empty, so each lookup logs a line and returns null.
 */
#include "QX_TitleMgr.h"

#include "QX_Log.h"
#include "QX_RoleXml.h"
#include "QX_TitleTemplete.h"
#include "QX_XmlReader.h"

using namespace QX_RoleXml;

QX_TitleMgr::QX_TitleMgr() { read(); }
QX_TitleMgr::~QX_TitleMgr() = default;

void QX_TitleMgr::read() {
    Doc doc(QX_XmlReader::readXml("config/arena_level.xml"));
    xmlNode* root = doc.root();
    if (root == nullptr) {
        QX_LOG("QX_TitleMgr: config/arena_level.xml cannot be read");
        return;
    }
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        if (!named(n, "title")) continue;
        // adopt takes over the reference that came with new, so the title lives exactly as long as
        // the RefPtrs to it.
        kite::RefPtr<QX_TitleTemplete> title = kite::RefPtr<QX_TitleTemplete>::adopt(new QX_TitleTemplete());
        for (xmlAttr* a = n->properties; a; a = a->next) {
            // The id is narrowed to one byte, so 257 would be stored as 1; an element without
            // titleId keeps id 0.
            if (named(a, "titleId")) title->setTitleID(static_cast<unsigned char>(toInt(a)));
            else if (named(a, "titleName")) title->setTitleName(value(a).c_str());
            else if (named(a, "mface")) title->setMFaceFrame(value(a).c_str());
            else if (named(a, "mcard")) title->setMCardFrame(value(a).c_str());
            else if (named(a, "fface")) title->setFFaceFrame(value(a).c_str());
            else if (named(a, "fcard")) title->setFCardFrame(value(a).c_str());
            else if (named(a, "level_need")) title->setLeveLNeed(static_cast<int>(toInt(a)));
            else if (named(a, "rank_need")) title->setRankNeed(static_cast<int>(toInt(a)));
        }
        titles_.emplace(title->getTitleID(), title);  // the first of an id stays
    }
}

QX_TitleTemplete* QX_TitleMgr::getTitleByID(unsigned char id) const {
    auto it = titles_.find(id);
    if (it == titles_.end()) {
        QX_LOG("ID:%d title not exist.", id);
        return nullptr;
    }
    // The map keeps ownership: after purgeData the pointer is valid only if the caller holds its
    // own reference.
    return it->second.get();
}

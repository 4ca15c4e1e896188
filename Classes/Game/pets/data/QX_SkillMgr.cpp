/*
 * Loads the skill table into a map when the manager is constructed and answers lookups from it.
 * The map holds a reference to each record, so a pointer from getSkillDataByID is borrowed and
 * needs its own reference to outlive purgeData.
 */
#include "QX_SkillMgr.h"

#include <libxml/tree.h>
#include <string>

#include "QX_AttributeCursor.h"
#include "QX_Log.h"
#include "QX_SkillData.h"
#include "QX_XmlReader.h"

QX_SkillMgr::QX_SkillMgr() { readTable(); }

QX_SkillMgr::~QX_SkillMgr() = default;

QX_SkillData* QX_SkillMgr::getSkillDataByID(int id) const {
    auto it = skills_.find(id);
    if (it == skills_.end()) {
        QX_LOG("ID:%d skill not exist.", id);
        return nullptr;
    }
    return it->second.get();
}

// Every root child `skill`, its attributes in any order; the first record of an id stays.
void QX_SkillMgr::readTable() {
    xmlDoc* doc = QX_XmlReader::readXml(kTable);
    // An unreadable file leaves the map empty, so later lookups log and return null.
    if (doc == nullptr) {
        QX_LOG("QX_SkillMgr: %s cannot be read", kTable);
        return;
    }
    xmlNode* root = xmlDocGetRootElement(doc);
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        if (!QX_AttributeCursor::named(n, "skill")) continue;
        QX_SkillData* skill = new QX_SkillData();
        for (const xmlAttr* a = n->properties; a; a = a->next) {
            const std::string v = QX_AttributeCursor::text(a);
            if (QX_AttributeCursor::named(a, "skillID"))
                skill->setSkillID(static_cast<int>(QX_AttributeCursor::number(v)));
            else if (QX_AttributeCursor::named(a, "skillName"))
                skill->setSkillName(v.c_str());
            else if (QX_AttributeCursor::named(a, "skillIcon"))
                skill->setSkillIcon(QX_AttributeCursor::pictureName(v, "skill icon").c_str());
            else if (QX_AttributeCursor::named(a, "skillDescription"))
                skill->setSkillDescription(v.c_str());
        }
        // A record without a skillID attribute is filed under id 0.
        skills_.emplace(skill->getSkillID(), skill);
        // Drops the reference from new; the map keeps its own. For a repeated id nothing was
        // stored, so this frees the duplicate.
        skill->release();
    }
    xmlFreeDoc(doc);
}

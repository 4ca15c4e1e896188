/*
 * Loads the action table into a map when the singleton is built and answers lookups from it. A
 * failed read leaves the map empty, and lookups still work: high ids get placeholders, low ones
 * null.
 */
#include "QX_ActionData.h"

#include <libxml/tree.h>

#include "QX_Log.h"
#include "QX_XmlReader.h"

QX_ActionData::QX_ActionData() { readTable(); }

void QX_ActionData::readTable() {
    xmlDoc* doc = QX_XmlReader::readXml(kTable);
    if (doc == nullptr) {
        QX_LOG("QX_ActionData: %s cannot be read", kTable);
        return;
    }
    xmlNode* root = xmlDocGetRootElement(doc);
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || n->name == nullptr ||
            std::string(reinterpret_cast<const char*>(n->name)) != "action")
            continue;
        QX_Action* a = QX_Action::fromElement(n);
        // The map's reference keeps the template alive after this loop; nothing in it points into
        // the document, which is freed below.
        actions_[a->getActionID()] = a;  // a later element of the same id replaces the earlier
    }
    xmlFreeDoc(doc);
}

void QX_ActionData::addAction(QX_Action* action) {
    if (action) actions_[action->getActionID()] = action;
}

QX_Action* QX_ActionData::getActionByID(unsigned char id) {
    auto it = actions_.find(id);
    if (it != actions_.end()) return it->second.get();
    if (id >= QX_Action::kStoryFirstId) {
        QX_Action* a = QX_Action::placeholder(id);
        // Stored, so a later lookup of this id returns the same object; count() then includes it.
        actions_[id] = a;
        return a;
    }
    QX_LOG("ID:%d action not exist.", id);
    return nullptr;
}

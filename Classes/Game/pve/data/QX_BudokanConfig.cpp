/*
 * Loads the tower's floors from XML into floors_ and finds them by id or position. init goes from
 * the "budokan" node to its "Chapters|Chapter" nodes and makes one record for each element.
 */
#include "QX_BudokanConfig.h"

#include "QX_Log.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"

QX_BudokanConfig* QX_BudokanConfig::create() {
    QX_BudokanConfig* table = new QX_BudokanConfig();
    // The result is not checked: a file that cannot be read gives an empty table, not null.
    table->init();
    table->autorelease();
    return table;
}

QX_BudokanConfig::QX_BudokanConfig() : floors_(kite::ObjectArray::create()) {}

bool QX_BudokanConfig::init(const char* file) {
    floors_->removeAllObjects();
    QX_XmlFile* document = QX_XmlFile::create(file);
    if (document == nullptr) {
        QX_LOG("QX_BudokanConfig: %s cannot be read", file);
        return false;
    }
    // Keeps the document alive while its nodes are being read.
    kite::RefPtr<QX_XmlFile> hold(document);
    kite::RefPtr<kite::ObjectArray> roots = kite::ObjectArray::create();
    QX_XmlNode* root = nullptr;
    if (document->queryNodesByName("budokan", roots.get())) root = dynamic_cast<QX_XmlNode*>(roots->objectAtIndex(0));
    kite::RefPtr<kite::ObjectArray> nodes = kite::ObjectArray::create();
    // The null test comes first, so a file without "budokan" ends here as well and is logged as
    // holding no floor.
    if (root == nullptr || !root->queryNodesByName("Chapters|Chapter", nodes.get())) {
        QX_LOG("QX_BudokanConfig: %s holds no floor", file);
        return false;
    }
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(i));
        if (node == nullptr || !node->isElement()) continue;
        if (QX_BudokanChapterData* floor = QX_BudokanChapterData::create(node)) floors_->addObject(floor);
    }
    return floors_->count() > 0;
}

QX_BudokanChapterData* QX_BudokanConfig::getChapterDataByID(unsigned short id) const {
    // Searches in file order, so of two floors with the same id the earlier is returned.
    for (unsigned int i = 0; i < floors_->count(); ++i) {
        QX_BudokanChapterData* floor = getChapterAt(i);
        if (floor != nullptr && floor->getID() == id) return floor;
    }
    return nullptr;
}

QX_BudokanChapterData* QX_BudokanConfig::getChapterAt(unsigned int index) const {
    return index < floors_->count() ? dynamic_cast<QX_BudokanChapterData*>(floors_->objectAtIndex(index)) : nullptr;
}

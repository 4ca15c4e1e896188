#include "QX_DescriptionCommonTable.h"

#include <cstring>

#include "QX_Log.h"
#include "QX_XmlDocument.h"
#include "QX_XmlReader.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

const char* const QX_DescriptionCommonTable::kIndexPath = "config/description/config.xml";
const char* const QX_DescriptionCommonTable::kFolder = "config/description/";

QX_DescriptionCommonTable::QX_DescriptionCommonTable() { loadConfig(kIndexPath); }

void QX_DescriptionCommonTable::loadConfig(const std::string& indexPath) {
    xmlDoc* doc = QX_XmlReader::readXml(indexPath.c_str());
    if (doc == nullptr) {
        QX_LOG("[read xml failed:%s]", indexPath.c_str());
        return;
    }
    for (xmlNode* n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || n->properties == nullptr || n->properties->name == nullptr) continue;
        if (std::strcmp(reinterpret_cast<const char*>(n->properties->name), "path") != 0) continue;
        loadDesCommon(QX_XmlDocument::attributeValue(n->properties));
    }
    xmlFreeDoc(doc);
}

void QX_DescriptionCommonTable::loadDesCommon(const std::string& name) {
    if (tables_.count(name) != 0) return;
    std::string path;
    if (!kite::FileSystem::confinedPath(kFolder, name, path)) {
        QX_LOG("[description] refused table name \"%s\"", name.c_str());
        return;
    }
    tables_[name].load(path);
}

DescriptionCommonUnit* QX_DescriptionCommonTable::getDesCommon(const std::string& name, unsigned short id) {
    auto it = tables_.find(name);
    return it == tables_.end() ? nullptr : it->second.getDesCommon(id);
}

#include "QX_DescriptionCommon.h"

#include "QX_Log.h"
#include "QX_XmlDocument.h"
#include "QX_XmlReader.h"

bool QX_DescriptionCommon::load(const std::string& path) {
    if (loaded_) return true;
    loaded_ = true;
    xmlDoc* doc = QX_XmlReader::readXml(path.c_str());
    if (doc == nullptr) {
        QX_LOG("[read xml failed:%s]", path.c_str());
        return false;
    }
    for (xmlNode* n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || n->properties == nullptr) continue;
        const xmlAttr* first = n->properties;
        auto id = static_cast<unsigned short>(DescriptionCommonUnit::parseInt(QX_XmlDocument::attributeValue(first)));
        auto inserted = entries_.emplace(id, DescriptionCommonUnit());
        if (!inserted.second) continue;
        DescriptionCommonUnit& unit = inserted.first->second;
        for (const xmlAttr* a = first->next; a; a = a->next) {
            if (a->name) unit.insertPair(reinterpret_cast<const char*>(a->name), QX_XmlDocument::attributeValue(a));
        }
    }
    xmlFreeDoc(doc);
    return true;
}

DescriptionCommonUnit* QX_DescriptionCommon::getDesCommon(unsigned short id) {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

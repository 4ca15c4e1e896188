#include "QX_DirtyWordsCheck.h"

#include <cstring>

#include "QX_Log.h"
#include "QX_XmlDocument.h"
#include "QX_XmlReader.h"
#include "kite/base/Singletons.h"

const char* const QX_DirtyWordsCheck::kWordsPath = "config/dirtywords.xml";

void QX_DirtyWordsCheck::initWords() {
    xmlDoc* doc = QX_XmlReader::readXml(kWordsPath);
    if (doc == nullptr) {
        QX_LOG("[read xml failed:%s]", kWordsPath);
        return;
    }
    for (xmlNode* n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(n->name), "dirtyword") != 0) continue;
        const xmlAttr* first = n->properties;
        if (first == nullptr || std::strcmp(reinterpret_cast<const char*>(first->name), "word") != 0) continue;
        std::string word = QX_XmlDocument::attributeValue(first);
        if (!word.empty()) words_.push_back(std::move(word));
    }
    xmlFreeDoc(doc);
}

bool QX_DirtyWordsCheck::checkDatabuf(const char* text) const {
    if (text == nullptr) return true;
    for (const std::string& w : words_) {
        if (std::strstr(text, w.c_str()) != nullptr) return true;
    }
    return false;
}

void QX_DirtyWordsCheck::replaceDirtys(std::string* text) const {
    if (text == nullptr) return;
    for (const std::string& w : words_) {
        size_t pos = text->find(w);
        while (pos != std::string::npos) {
            text->replace(pos, w.size(), w.size(), '*');
            pos = text->find(w, pos + w.size());
        }
    }
}

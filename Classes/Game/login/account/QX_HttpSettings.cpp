#include "QX_HttpSettings.h"

#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <vector>

#include "QX_Log.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

const char* const QX_HttpSettings::kAccountServer = "account_server_address";
const char* const QX_HttpSettings::kNoticeServer = "notice_server_address";
const char* const QX_HttpSettings::kLoadingNotice = "loading_notice_address";
const char* const QX_HttpSettings::kPasswordSalt = "password_salt";
const char* const QX_HttpSettings::kLoginKeySalt = "loginkey_salt";
const char* const QX_HttpSettings::kConfigFile = "config/http.xml";

namespace {

std::string attribute(xmlNode* node, const char* name) {
    xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!v) return std::string();
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

}  // namespace

int QX_HttpSettings::installDefaults(const char* file) {
    std::vector<unsigned char> data;
    if (!kite::FileSystem::getInstance()->fileData(file ? file : "", data) || data.empty()) {
        QX_LOG("http settings: %s is missing", file ? file : "");
        return 0;
    }
    xmlDoc* doc = xmlReadMemory(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()), file,
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        QX_LOG("http settings: %s cannot be read", file);
        return 0;
    }
    int copied = 0;
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    xmlNode* root = xmlDocGetRootElement(doc);
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(n->name), "setting") != 0)
            continue;
        std::string key = attribute(n, "key");
        if (key.empty() || store->hasKey(key)) continue;
        store->setStringForKey(key, attribute(n, "value"));
        ++copied;
    }
    xmlFreeDoc(doc);
    if (copied > 0) store->flush();
    return copied;
}

bool QX_HttpSettings::get(const char* key, std::string& out) {
    out = kite::SettingsStore::getInstance()->stringForKey(key ? key : "");
    if (!out.empty()) return true;
    QX_LOG("http settings: %s is not set", key ? key : "");
    return false;
}

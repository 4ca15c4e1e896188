/*
 * Keeps settings as text in memory and stores them as an XML file in the writable folder. The
 * constructor loads the file; typed getters parse the text and fall back to the caller's default,
 * while typed setters format a value and pass it to setStringForKey, which marks the store dirty.
 * Changes reach the disk only through flush(), which destroyInstance() calls when something is
 * unsaved.
 */
#include "kite/SettingsStore.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kite/FileSystem.h"
#include "kite/Log.h"
#include "kite/Singletons.h"

namespace kite {

namespace {

SettingsStore* g_instance = nullptr;

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    if (!g_instance) {
        g_instance = new SettingsStore();
        // The hook discards without flushing, so a reset drops unsaved changes. Registering again
        // after the instance was recreated is harmless, because a repeated name is ignored.
        Singletons::registerReset("kite.SettingsStore", [] { SettingsStore::discardInstance(); });
    }
    return g_instance;
}

void SettingsStore::destroyInstance() {
    if (g_instance && g_instance->dirty_) g_instance->flush();
    discardInstance();
}

void SettingsStore::discardInstance() {
    delete g_instance;
    g_instance = nullptr;
}

SettingsStore::SettingsStore() { load(); }

std::string SettingsStore::filePath() const { return FileSystem::getInstance()->getWritablePath() + kFileName; }

// Every early return leaves an empty, unmodified store. A missing file is normal and not logged;
// an unusable one is logged and stays on disk until the next successful flush replaces it.
void SettingsStore::load() {
    values_.clear();
    dirty_ = false;
    std::string path = filePath();
    std::vector<unsigned char> data;
    if (!FileSystem::isRegularFile(path)) return;
    if (!FileSystem::readFile(path, data)) {
        log("SettingsStore: cannot read %s, starting empty", path.c_str());
        return;
    }
    if (data.empty()) {
        log("SettingsStore: %s is empty, starting empty", path.c_str());
        return;
    }
    // Network access is off, and libxml2's own messages are silenced because the failure is logged
    // below.
    xmlDocPtr doc = xmlReadMemory(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()),
                                  kFileName, "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!root || xmlStrcmp(root->name, X("settings")) != 0) {
        log("SettingsStore: %s is not a settings file, starting empty", path.c_str());
        if (doc) xmlFreeDoc(doc);
        return;
    }
    for (xmlNodePtr n = root->children; n; n = n->next) {
        // flush() writes indented output, so whitespace text nodes lie between the entries.
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, X("entry")) != 0) continue;
        xmlChar* key = xmlGetProp(n, X("key"));
        if (!key) continue;
        xmlChar* value = xmlNodeGetContent(n);
        // When a key occurs twice, the later entry wins.
        values_[reinterpret_cast<const char*>(key)] = value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(key);
        if (value) xmlFree(value);
    }
    xmlFreeDoc(doc);
}

bool SettingsStore::flush() {
    xmlDocPtr doc = xmlNewDoc(X("1.0"));
    xmlNodePtr root = xmlNewNode(nullptr, X("settings"));
    xmlDocSetRootElement(doc, root);
    for (const auto& kv : values_) {
        // xmlNewTextChild escapes the content; xmlNewProp escapes the attribute.
        xmlNodePtr e = xmlNewTextChild(root, nullptr, X("entry"), X(kv.second.c_str()));
        xmlNewProp(e, X("key"), X(kv.first.c_str()));
    }
    xmlChar* text = nullptr;
    int size = 0;
    // The text is a separate buffer from libxml2, so the document can be freed before it is
    // written.
    xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
    xmlFreeDoc(doc);
    std::string path = filePath();
    bool ok = text && size > 0 && FileSystem::writeFile(path, text, static_cast<size_t>(size));
    if (text) xmlFree(text);
    if (!ok) {
        log("SettingsStore: cannot write %s", path.c_str());
        return false;
    }
    // Cleared only after a successful write, so a failed flush leaves the changes marked as
    // unsaved.
    dirty_ = false;
    return true;
}

// Only the exact words count: a stored "1" or "True" gives the default.
bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return defaultValue;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // The whole text must be a number in int range: "12x" stops at the x, and 3000000000 is too
    // large even where long could hold it. Both give the default.
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return defaultValue;
    return static_cast<int>(v);
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return defaultValue;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    // The finite test rejects "nan" and "inf", which strtof accepts, and values such as "1e50"
    // that overflow to infinity.
    if (*end != '\0' || !std::isfinite(v)) return defaultValue;
    return v;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void SettingsStore::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    char buf[64];
    // Nine significant digits are enough to read back the same float: 0.1f is stored as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    setStringForKey(key, buf);
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

void SettingsStore::removeKey(const std::string& key) {
    // Removing an absent key changes nothing, so it does not mark the store dirty.
    if (values_.erase(key)) dirty_ = true;
}

// Clearing the dirty flag keeps a later destroyInstance() from writing the deleted file again.
void SettingsStore::resetForTests() {
    values_.clear();
    dirty_ = false;
    FileSystem::removeFile(filePath());
}

}  // namespace kite

#include "kite/services/SettingsStore.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <vector>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"
#include "kite/base/Utf8.h"
#include "kite/services/FileSystem.h"

namespace kite {

namespace {

SettingsStore* g_instance = nullptr;

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// True when XML 1.0 can carry the text as it is: valid UTF-8 made only of the
// characters XML allows (no NUL or other control characters but tab, line feed
// and carriage return; no U+FFFE or U+FFFF).
bool xmlCarries(const std::string& text) {
    if (!Utf8::isValid(text)) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
        if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
            return false;
    }
    return true;
}

std::string toHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0x0F]);
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool fromHex(const char* text, std::string& out) {
    out.clear();
    const size_t n = std::strlen(text);
    if (n % 2 != 0) return false;
    for (size_t i = 0; i < n; i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// Reads an entry's key or value: the plain attribute or content, or the hex form.
bool readField(xmlNodePtr n, const char* plainAttribute, const char* hexAttribute, std::string& out) {
    if (xmlChar* hex = xmlGetProp(n, X(hexAttribute))) {
        const bool ok = fromHex(reinterpret_cast<const char*>(hex), out);
        xmlFree(hex);
        return ok;
    }
    xmlChar* plain = plainAttribute ? xmlGetProp(n, X(plainAttribute)) : xmlNodeGetContent(n);
    out.clear();
    if (!plain) return plainAttribute == nullptr;  // a missing key fails; missing content is ""
    out = reinterpret_cast<const char*>(plain);
    xmlFree(plain);
    return true;
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    if (!g_instance) {
        g_instance = new SettingsStore();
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

std::string SettingsStore::filePath() const { return FileSystem::getInstance()->writablePath() + kFileName; }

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
    xmlDocPtr doc = xmlReadMemory(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()),
                                  kFileName, "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!root || xmlStrcmp(root->name, X("settings")) != 0) {
        log("SettingsStore: %s is not a settings file, starting empty", path.c_str());
        if (doc) xmlFreeDoc(doc);
        return;
    }
    for (xmlNodePtr n = root->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, X("entry")) != 0) continue;
        std::string key, value;
        if (!readField(n, "key", "hexKey", key) || !readField(n, nullptr, "hexValue", value)) {
            log("SettingsStore: %s: an entry that cannot be read is skipped", path.c_str());
            continue;
        }
        values_[key] = value;
    }
    xmlFreeDoc(doc);
}

bool SettingsStore::flush() {
    xmlDocPtr doc = xmlNewDoc(X("1.0"));
    xmlNodePtr root = xmlNewNode(nullptr, X("settings"));
    xmlDocSetRootElement(doc, root);
    for (const auto& kv : values_) {
        // xmlNewTextChild escapes the content; xmlNewProp escapes the attribute.
        // Text XML cannot carry goes in hex, so one odd value never makes the
        // whole file unreadable.
        const bool plainValue = xmlCarries(kv.second);
        xmlNodePtr e = xmlNewTextChild(root, nullptr, X("entry"), plainValue ? X(kv.second.c_str()) : nullptr);
        if (xmlCarries(kv.first))
            xmlNewProp(e, X("key"), X(kv.first.c_str()));
        else
            xmlNewProp(e, X("hexKey"), X(toHex(kv.first).c_str()));
        if (!plainValue) xmlNewProp(e, X("hexValue"), X(toHex(kv.second).c_str()));
    }
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
    xmlFreeDoc(doc);
    std::string path = filePath();
    bool ok = text && size > 0 && FileSystem::writeFile(path, text, static_cast<size_t>(size));
    if (text) xmlFree(text);
    if (!ok) {
        log("SettingsStore: cannot write %s", path.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

bool SettingsStore::boolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return defaultValue;
}

int SettingsStore::integerForKey(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return defaultValue;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return defaultValue;
    return static_cast<int>(v);
}

float SettingsStore::floatForKey(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return defaultValue;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return defaultValue;
    return v;
}

std::string SettingsStore::stringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void SettingsStore::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    setStringForKey(key, buf);
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

void SettingsStore::removeKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

}  // namespace kite

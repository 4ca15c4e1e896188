/*
 * Converts account entries to and from a small XML document and stores it in the writable
 * directory. Writing builds the whole text in memory before the file is touched, so a failed build
 * leaves the stored file as it was. Reading loads the bytes and gives them to the parser, which
 * collects the matching children of the root. Strings and documents obtained from libxml are freed
 * here after their contents are copied into std::string.
 */
#include "QX_AccountFile.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "QX_Log.h"
#include "kite/services/FileSystem.h"

namespace {

const char kRoot[] = "Signature";
const char kInfo[] = "AccountInfo";

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// A missing attribute and an empty one both give an empty string. xmlGetProp returns an allocated
// copy, which is why it is freed after text has been made.
std::string attribute(xmlNodePtr node, const char* name) {
    xmlChar* value = xmlGetProp(node, X(name));
    if (value == nullptr) return std::string();
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

}  // namespace

// The two parts are joined without a separator, so the writable path has to end with one.
std::string QX_AccountFile::path() { return kite::FileSystem::getInstance()->writablePath() + kFileName; }

bool QX_AccountFile::isDigest(const std::string& text) {
    // Upper-case digits are refused too, so 32 times 'A' is no digest while 32 times 'a' is.
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string QX_AccountFile::serialize(const Entry& entry, bool withServerId) {
    xmlDocPtr doc = xmlNewDoc(X("1.0"));
    if (doc == nullptr) return std::string();
    xmlNodePtr root = xmlNewDocNode(doc, nullptr, X(kRoot), nullptr);
    xmlDocSetRootElement(doc, root);
    xmlNodePtr info = xmlNewChild(root, nullptr, X(kInfo), nullptr);
    // xmlNewProp escapes the values.
    xmlNewProp(info, X("Account"), X(entry.account.c_str()));
    xmlNewProp(info, X("Password"), X(entry.password.c_str()));
    xmlNewProp(info, X("IsGuest"), X(entry.guest ? "1" : "0"));
    // The value is fixed, as Entry carries no server id.
    if (withServerId) xmlNewProp(info, X("ServerID"), X("-1"));
    xmlChar* bytes = nullptr;
    int size = 0;
    // Allocates the buffer and sets its size; the final 1 asks for indented output. A failure
    // leaves bytes null and so gives an empty text.
    xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, "UTF-8", 1);
    std::string text;
    if (bytes != nullptr && size > 0) text.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    if (bytes != nullptr) xmlFree(bytes);
    xmlFreeDoc(doc);
    return text;
}

int QX_AccountFile::write(const Entry& entry, bool withServerId) {
    const std::string text = serialize(entry, withServerId);
    // Serialize reports failure by an empty text, so nothing is written over the existing file in
    // that case.
    if (text.empty()) {
        QX_LOG("QX_AccountFile: the account file cannot be made");
        return -1;
    }
    if (!kite::FileSystem::writeFile(path(), text)) {
        QX_LOG("QX_AccountFile: the account file cannot be written");
        return -1;
    }
    QX_LOG("Info.xml被创建，写入%d个字节\n", static_cast<int>(text.size()));
    return static_cast<int>(text.size());
}

bool QX_AccountFile::parse(const char* data, size_t size, std::vector<Entry>* entries) {
    // xmlReadMemory takes the length as an int, so a larger size is refused before the cast below.
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
    // Recover mode; no entity substitution, no DTD loading, no network.
    const int options = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlReadMemory(data, static_cast<int>(size), kFileName, nullptr, options);
    if (doc == nullptr) return false;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (root == nullptr) {
        xmlFreeDoc(doc);
        return false;
    }
    // Only direct children count. The indentation between elements appears as text nodes, which
    // the type test skips.
    for (xmlNodePtr child = root->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(child->name), kInfo) != 0)
            continue;
        Entry entry;
        entry.account = attribute(child, "Account");
        entry.password = attribute(child, "Password");
        // Only the number 1 means guest: a missing attribute gives atoi of an empty string, which
        // is 0, and "2" is not a guest either.
        entry.guest = std::atoi(attribute(child, "IsGuest").c_str()) == 1;
        // Entries are appended to what the caller's vector already holds; with a null vector the
        // call only tests whether the bytes parse.
        if (entries != nullptr) entries->push_back(entry);
    }
    xmlFreeDoc(doc);
    // True even when no AccountInfo was found, so callers must also look at the number of entries.
    return true;
}

bool QX_AccountFile::read(std::vector<Entry>* entries) {
    std::vector<unsigned char> bytes;
    if (!kite::FileSystem::readFile(path(), bytes)) return false;
    return parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), entries);
}

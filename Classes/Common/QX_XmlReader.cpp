#include "QX_XmlReader.h"

#include <climits>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <vector>

#include "QX_Aescypt.h"
#include "QX_Log.h"
#include "kite/services/FileSystem.h"

namespace {

void trimNewline(std::string& s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
}

xmlDoc* parseScrambled(std::vector<unsigned char>& data, const std::string& label) {
    QX_Aescypt::descrambleBytes(data.data(), data.size());
    xmlDoc* doc = QX_XmlReader::parseMemory(reinterpret_cast<const char*>(data.data()), data.size(), label.c_str());
    // The plain bytes are not kept around.
    std::vector<unsigned char>().swap(data);
    return doc;
}

// The first error of the parse running on this thread.
struct FirstError {
    int code = 0;
    int line = 0;
    std::string message;
    bool structural = false;  // an element left open or closed by the wrong tag: a cut or broken table
};
thread_local FirstError* t_firstError = nullptr;

void recordError(void*, xmlErrorPtr error) {
    FirstError* first = t_firstError;
    if (first == nullptr || error == nullptr || error->level < XML_ERR_ERROR) return;
    if (error->code == XML_ERR_TAG_NOT_FINISHED || error->code == XML_ERR_TAG_NAME_MISMATCH) first->structural = true;
    if (first->code != 0) return;
    first->code = error->code;
    first->line = error->line;
    first->message = error->message ? error->message : "";
    trimNewline(first->message);
}

}  // namespace

int QX_XmlReader::parseOptions() {
    return XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
}

xmlDoc* QX_XmlReader::parseMemory(const char* data, size_t size, const char* label) {
    if (label == nullptr) label = "";
    if (data == nullptr || size == 0) {
        QX_LOG("[xml parse error:%s] empty", label);
        return nullptr;
    }
    if (size > static_cast<size_t>(INT_MAX)) {
        QX_LOG("[xml parse error:%s] too large (%zu bytes)", label, size);
        return nullptr;
    }
    xmlParserCtxt* ctxt = xmlNewParserCtxt();
    if (ctxt == nullptr) return nullptr;
    FirstError first;
    FirstError* saved = t_firstError;
    t_firstError = &first;
    ctxt->sax->serror = recordError;
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, data, static_cast<int>(size), nullptr, "UTF-8", parseOptions());
    t_firstError = saved;
    bool wellFormed = ctxt->wellFormed != 0;
    xmlFreeParserCtxt(ctxt);
    // Recovery is accepted unless the element structure itself is broken (a cut table).
    if (doc != nullptr && (xmlDocGetRootElement(doc) == nullptr || (!wellFormed && first.structural))) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    if (doc == nullptr) {
        QX_LOG("[xml parse error:%s] line %d: %s", label, first.line,
               first.message.empty() ? "no root element" : first.message.c_str());
    } else if (!wellFormed) {
        QX_LOG("[xml recovered:%s] line %d: %s", label, first.line, first.message.c_str());
    }
    return doc;
}

std::string QX_XmlReader::scrambledSibling(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".cb";
    return path.substr(0, dot + 1) + "cb";
}

xmlDoc* QX_XmlReader::readXml(const char* path) {
    if (path == nullptr || *path == '\0') return nullptr;
    const std::string plain(path);
    const std::string scrambled = scrambledSibling(plain);
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    std::vector<unsigned char> data;
    if (fs->fileData(scrambled, data) && !data.empty()) return parseScrambled(data, scrambled);
    if (kite::FileSystem::readFile(scrambled, data) && !data.empty()) return parseScrambled(data, scrambled);
    std::string full = fs->fullPathForFilename(plain);
    if (full.empty() || !kite::FileSystem::readFile(full, data)) return nullptr;
    return parseMemory(reinterpret_cast<const char*>(data.data()), data.size(), plain.c_str());
}

xmlDoc* QX_XmlReader::readFromString(const char* text) {
    if (text == nullptr) return nullptr;
    return parseMemory(text, std::strlen(text), "(text)");
}

#include "QX_XmlReader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "QX_Aescypt.h"
#include "QX_Log.h"
#include "kite/services/FileSystem.h"

namespace {

void trimNewline(std::string& s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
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

// Bytes handed to the parser piece by piece: from memory, or from an open
// file (descrambled piece by piece when it is a scrambled table), so a table
// is never held whole beside the parser's own buffer.
struct Source {
    const unsigned char* data = nullptr;  // memory
    size_t left = 0;
    int fd = -1;                          // or a file
    bool scrambled = false;
    bool failed = false;                  // a read of the file failed
    int error = 0;                        // its errno
};

int readSource(void* context, char* buffer, int length) {
    Source* in = static_cast<Source*>(context);
    if (length <= 0) return 0;
    if (in->fd < 0) {
        const size_t n = std::min(in->left, static_cast<size_t>(length));
        std::memcpy(buffer, in->data, n);
        in->data += n;
        in->left -= n;
        return static_cast<int>(n);
    }
    for (;;) {
        const ssize_t n = ::read(in->fd, buffer, static_cast<size_t>(length));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            in->failed = true;
            in->error = errno;
            return -1;
        }
        if (in->scrambled) QX_Aescypt::descrambleBytes(reinterpret_cast<unsigned char*>(buffer), static_cast<size_t>(n));
        return static_cast<int>(n);
    }
}

int closeSource(void*) { return 0; }

// Parses a source; label names it in log lines.
xmlDoc* parse(Source& in, size_t size, const char* label) {
    if (label == nullptr) label = "";
    if (size == 0) {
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
    xmlDoc* doc = xmlCtxtReadIO(ctxt, readSource, closeSource, &in, nullptr, "UTF-8", QX_XmlReader::parseOptions());
    t_firstError = saved;
    bool wellFormed = ctxt->wellFormed != 0;
    xmlFreeParserCtxt(ctxt);
    if (in.failed) {
        if (doc != nullptr) xmlFreeDoc(doc);
        QX_LOG("[xml read error:%s] %s", label, std::strerror(in.error));
        return nullptr;
    }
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

// An open regular file and its size; false when it cannot be opened or read.
bool openFile(const std::string& path, int* fd, size_t* size) {
    if (path.empty()) return false;
    *fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (*fd < 0) return false;
    struct stat st;
    if (::fstat(*fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(*fd);
        *fd = -1;
        return false;
    }
    *size = static_cast<size_t>(st.st_size);
    return true;
}

// A file parsed as it is read. A scrambled table that is empty or cannot be
// opened counts as absent (`absent` set, null returned).
xmlDoc* parseFile(const std::string& path, bool scrambled, const std::string& label, bool* absent) {
    *absent = false;
    Source in;
    size_t size = 0;
    if (!openFile(path, &in.fd, &size) || (scrambled && size == 0)) {
        if (in.fd >= 0) ::close(in.fd);
        *absent = true;
        return nullptr;
    }
    in.scrambled = scrambled;
    xmlDoc* doc = parse(in, size, label.c_str());
    ::close(in.fd);
    return doc;
}

}  // namespace

int QX_XmlReader::parseOptions() {
    return XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
}

xmlDoc* QX_XmlReader::parseMemory(const char* data, size_t size, const char* label) {
    Source in;
    in.data = reinterpret_cast<const unsigned char*>(data);
    in.left = data == nullptr ? 0 : size;
    return parse(in, in.left, label);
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
    bool absent = false;
    xmlDoc* doc = parseFile(fs->fullPathForFilename(scrambled), true, scrambled, &absent);
    if (!absent) return doc;
    doc = parseFile(scrambled, true, scrambled, &absent);
    if (!absent) return doc;
    const std::string full = fs->fullPathForFilename(plain);
    doc = parseFile(full, false, plain, &absent);
    return doc;
}

xmlDoc* QX_XmlReader::readFromString(const char* text) {
    if (text == nullptr) return nullptr;
    return parseMemory(text, std::strlen(text), "(text)");
}

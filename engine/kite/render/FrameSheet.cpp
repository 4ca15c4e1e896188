/*
 * Turns property-list XML into a list of named rectangles and the path of their picture. parseFile
 * reads the whole file and hands the bytes to parse, which builds a libxml2 tree, walks its key
 * and value elements in pairs and frees the tree at the end. Both clear the earlier results before
 * they can fail, so a failed load leaves nothing behind. A bad frame costs only itself, but a
 * break in the key and value pairing ends the walk, keeping the entries read so far.
 */
#include "kite/render/FrameSheet.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "kite/base/Log.h"

namespace kite {

namespace {

bool isElement(const xmlNode* n, const char* name) {
    return n && n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

std::string textOf(const xmlNode* n) {
    // libxml2 returns a newly allocated string here; it is copied and then released with xmlFree.
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    if (c) xmlFree(c);
    return s;
}

// Skips the whitespace text and comments that lie between tags. Null in gives null out, so two
// calls can be nested even when a key has no value after it.
const xmlNode* nextElement(const xmlNode* n) {
    for (n = n ? n->next : nullptr; n && n->type != XML_ELEMENT_NODE; n = n->next) {
    }
    return n;
}

const xmlNode* firstElement(const xmlNode* parent) {
    const xmlNode* n = parent ? parent->children : nullptr;
    while (n && n->type != XML_ELEMENT_NODE) n = n->next;
    return n;
}

// The value element of a key in a <dict>, or null.
const xmlNode* dictValue(const xmlNode* dict, const char* key) {
    for (const xmlNode* k = firstElement(dict); k; k = nextElement(nextElement(k))) {
        // Keys and values alternate, so the loop moves two elements at a time. Anything but a key
        // in this place means the pairing is lost, and the search gives up rather than take a
        // value for a key.
        if (!isElement(k, "key")) return nullptr;
        if (textOf(k) == key) return nextElement(k);
    }
    return nullptr;
}

bool parseNumber(const std::string& s, float* out) {
    const char* b = s.c_str();
    while (*b == ' ') ++b;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const float v = std::strtof(b, &end);
    if (end == b || errno == ERANGE) return false;
    while (*end == ' ') ++end;
    // The whole text must be used up: "12 " passes, while "12px" stops at the p and is refused.
    if (*end != '\0') return false;
    *out = v;
    return true;
}

bool numberValue(const xmlNode* dict, const char* key, float* out) {
    const xmlNode* v = dictValue(dict, key);
    if (!v || !(isElement(v, "integer") || isElement(v, "real"))) return false;
    return parseNumber(textOf(v), out);
}

// Splits "{a,b}" into a and b at the top-level comma.
bool splitPair(const std::string& text, std::string* a, std::string* b) {
    size_t s = text.find_first_not_of(" \t\r\n");
    size_t e = text.find_last_not_of(" \t\r\n");
    if (s == std::string::npos || text[s] != '{' || text[e] != '}') return false;
    // One character cannot be both braces, so e is greater than s here and the length cannot wrap
    // below zero.
    const std::string inner = text.substr(s + 1, e - s - 1);
    int depth = 0;
    // The depth keeps commas inside nested braces from splitting the text. For "{{1,2},{3,4}}" the
    // inner text is "{1,2},{3,4}": the comma at index 2 has depth 1 and is passed over, the one at
    // index 5 has depth 0, giving "{1,2}" and "{3,4}".
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '{') ++depth;
        if (inner[i] == '}') --depth;
        if (depth < 0) return false;
        if (inner[i] == ',' && depth == 0) {
            *a = inner.substr(0, i);
            *b = inner.substr(i + 1);
            return true;
        }
    }
    return false;
}

}  // namespace

bool FrameSheet::parsePoint(const std::string& text, Point* out) {
    std::string a, b;
    Point p;
    // Parsed into a local point so that out stays untouched on failure. "{1,2,3}" fails because
    // the second part becomes "2,3", which is not a number.
    if (!splitPair(text, &a, &b) || !parseNumber(a, &p.x) || !parseNumber(b, &p.y)) return false;
    *out = p;
    return true;
}

bool FrameSheet::parseRect(const std::string& text, Rect* out) {
    std::string a, b;
    Point o, s;
    if (!splitPair(text, &a, &b) || !parsePoint(a, &o) || !parsePoint(b, &s)) return false;
    // A negative size is refused, but a negative origin is let through.
    if (s.x < 0 || s.y < 0) return false;
    *out = Rect(o.x, o.y, s.x, s.y);
    return true;
}

bool FrameSheet::parse(const char* data, size_t size, const std::string& sheetName) {
    entries_.clear();
    textureFile_.clear();
    // xmlReadMemory takes its length as an int, so a larger size must be refused before the cast.
    if (!data || size == 0 || size > size_t(INT_MAX)) {
        log("FrameSheet: %s is empty", sheetName.c_str());
        return false;
    }
    // The flags forbid network access and silence the parser's own messages; the log lines here
    // report the failure instead.
    xmlDocPtr doc = xmlReadMemory(data, int(size), sheetName.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        log("FrameSheet: %s is not well-formed XML", sheetName.c_str());
        return false;
    }
    const xmlNode* root = xmlDocGetRootElement(doc);
    // A bare dict as the root element is accepted as well as one wrapped in plist.
    const xmlNode* top = isElement(root, "plist") ? firstElement(root) : root;
    const xmlNode* frames = isElement(top, "dict") ? dictValue(top, "frames") : nullptr;
    if (!isElement(frames, "dict")) {
        log("FrameSheet: %s has no frames dictionary", sheetName.c_str());
        xmlFreeDoc(doc);
        return false;
    }
    for (const xmlNode* k = firstElement(frames); k; k = nextElement(nextElement(k))) {
        const xmlNode* v = nextElement(k);
        if (!isElement(k, "key") || !isElement(v, "dict")) {
            log("FrameSheet: %s: malformed frames dictionary", sheetName.c_str());
            break;
        }
        FrameSheetEntry e;
        e.name = textOf(k);
        bool ok = false;
        if (const xmlNode* f = dictValue(v, "frame")) {
            ok = parseRect(textOf(f), &e.rect);
            // A missing offset leaves the default, but one that is present and malformed rejects
            // the whole entry.
            if (const xmlNode* o = dictValue(v, "offset")) ok = ok && parsePoint(textOf(o), &e.offset);
            if (const xmlNode* r = dictValue(v, "rotated")) e.rotated = isElement(r, "true");
            // Without a sourceSize the source is taken to be as large as the frame's own
            // rectangle.
            Point src(e.rect.size.width, e.rect.size.height);
            if (const xmlNode* s = dictValue(v, "sourceSize")) ok = ok && parsePoint(textOf(s), &src);
            e.sourceSize = Size(src.x, src.y);
        } else {
            float x, y, w, h;
            ok = numberValue(v, "x", &x) && numberValue(v, "y", &y) && numberValue(v, "width", &w) &&
                 numberValue(v, "height", &h) && w >= 0 && h >= 0;
            if (ok) {
                e.rect = Rect(x, y, w, h);
                float ox = 0, oy = 0, ow = w, oh = h;
                // The results of these four calls are ignored on purpose: numberValue writes only
                // on success, so a missing or unreadable key keeps the default set above.
                numberValue(v, "offsetX", &ox);
                numberValue(v, "offsetY", &oy);
                numberValue(v, "originalWidth", &ow);
                numberValue(v, "originalHeight", &oh);
                e.offset = Point(ox, oy);
                e.sourceSize = Size(ow, oh);
            }
        }
        if (!ok || e.name.empty()) {
            log("FrameSheet: %s: frame \"%s\" is malformed, skipped", sheetName.c_str(), e.name.c_str());
            continue;
        }
        entries_.push_back(e);
    }
    if (const xmlNode* meta = dictValue(top, "metadata")) {
        const xmlNode* t = dictValue(meta, "textureFileName");
        if (!t) t = dictValue(meta, "realTextureFileName");
        if (isElement(t, "string")) textureFile_ = textOf(t);
    }
    if (textureFile_.empty()) {
        const size_t slash = sheetName.find_last_of('/');
        // A dot counts as the start of an extension only after the last slash: "a/ui.plist" gives
        // "a/ui.png", while "v1.2/ui" gives "v1.2/ui.png".
        const size_t dot = sheetName.find_last_of('.');
        textureFile_ = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                           ? sheetName.substr(0, dot) + ".png"
                           : sheetName + ".png";
    } else {
        // The picture lies beside the sheet.
        const size_t slash = sheetName.find_last_of('/');
        // A name with a slash of its own is kept as written. Otherwise "art/ui.plist" with
        // "ui.png" gives "art/ui.png".
        if (slash != std::string::npos && textureFile_.find('/') == std::string::npos)
            textureFile_ = sheetName.substr(0, slash + 1) + textureFile_;
    }
    xmlFreeDoc(doc);
    return true;
}

bool FrameSheet::parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        entries_.clear();
        textureFile_.clear();
        log("FrameSheet: cannot open %s", path.c_str());
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The full path serves as the sheet name, so the picture's path gets the same directory.
    return parse(bytes.data(), bytes.size(), path);
}

}  // namespace kite

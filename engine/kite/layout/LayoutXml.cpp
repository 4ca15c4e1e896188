/*
 * Turns XML text into a LayoutDocument, or refuses it as a whole. parse() lets libxml2 build a
 * tree, then walks it: readTimeline() takes the timelines, and readNode() recurses through the
 * nodes, handing each attribute to applyAttribute(), which relies on the small converters above
 * it. The first failure leaves a message in the shared Ctx and ends the walk, and parse() logs it.
 * Values are copied into the model, so the tree can be freed before the result is handed over.
 */
#include "kite/layout/LayoutXml.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "kite/base/Log.h"

namespace kite {

namespace {

// Bounds the recursion of readNode(), and so the stack that a deeply nested document can use. The
// root counts as depth 0, so 65 levels pass and the 66th is refused.
const int kMaxDepth = 64;

struct Ctx {
    const std::string& file;
    std::string error;
};

bool isElement(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

std::string contentOf(const xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    if (c) xmlFree(c);
    return s;
}

std::string attrValue(const xmlAttr* a) {
    // An attribute with no text, such as next="", has no child nodes and yields null here, which
    // becomes an empty string. The last argument asks for entities to be replaced by their text.
    xmlChar* c = xmlNodeListGetString(a->doc, a->children, 1);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    if (c) xmlFree(c);
    return s;
}

// Writes the result only on success. The whole string must be consumed: "1.5" passes, while "1.5x"
// stops at the x and fails. A leading space is refused by hand because strtof would skip it.
bool toFloat(const std::string& s, float* out) {
    if (s.empty() || s[0] == ' ') return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || v != v) return false;
    *out = v;
    return true;
}

bool toInt(const std::string& s, int* out) {
    if (s.empty() || s[0] == ' ') return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // long can be wider than int, so the limits are tested before the narrowing cast; 3000000000
    // fails either by limit or by ERANGE.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *out = int(v);
    return true;
}

bool toBool(const std::string& s, bool* out) {
    if (s == "true" || s == "1") {
        *out = true;
        return true;
    }
    if (s == "false" || s == "0") {
        *out = false;
        return true;
    }
    return false;
}

// Splits at the first comma only: "1,2,3" leaves "2,3" as the second part, which toFloat() refuses
// at its comma. When only the second part is bad, the first output has already been written.
bool toPair(const std::string& s, float* a, float* b) {
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    return toFloat(s.substr(0, comma), a) && toFloat(s.substr(comma + 1), b);
}

bool toColor(const std::string& s, Color3B* out) {
    int v[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = s.find(',', start);
        // The first two parts must end at a comma and the third must not: "1,2" fails on the
        // second pass, "1,2,3,4" on the third.
        if ((i < 2) != (comma != std::string::npos)) return false;
        const std::string part = s.substr(start, i < 2 ? comma - start : std::string::npos);
        if (!toInt(part, &v[i]) || v[i] < 0 || v[i] > 255) return false;
        start = comma + 1;
    }
    *out = Color3B(static_cast<unsigned char>(v[0]), static_cast<unsigned char>(v[1]),
                   static_cast<unsigned char>(v[2]));
    return true;
}

bool toAlign(const std::string& s, const char* a0, const char* a1, const char* a2, int* out) {
    if (s == a0 || s == "0") *out = 0;
    else if (s == a1 || s == "1") *out = 1;
    else if (s == a2 || s == "2") *out = 2;
    else return false;
    return true;
}

bool toState(const std::string& s, ControlState* out) {
    if (s == "normal") *out = ControlState::Normal;
    else if (s == "highlighted") *out = ControlState::Highlighted;
    else if (s == "disabled") *out = ControlState::Disabled;
    else if (s == "selected") *out = ControlState::Selected;
    else return false;
    return true;
}

bool toTarget(const std::string& s, LayoutMemberTarget* out) {
    if (s == "owner") *out = LayoutMemberTarget::Owner;
    else if (s == "root") *out = LayoutMemberTarget::DocumentRoot;
    else return false;
    return true;
}

bool toEvents(const std::string& s, unsigned int* out) {
    unsigned int mask = 0;
    size_t start = 0;
    // Parts are combined with OR, so order and repeats do not matter. Each part is checked before
    // the loop can end, so an empty list or a trailing comma gives an empty part and fails.
    while (true) {
        const size_t comma = s.find(',', start);
        const std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (part == "down") mask |= kControlEventTouchDown;
        else if (part == "upInside") mask |= kControlEventTouchUpInside;
        else if (part == "upOutside") mask |= kControlEventTouchUpOutside;
        else return false;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    *out = mask;
    return true;
}

// Applies one attribute; false with ctx.error set when it is unknown or malformed.
bool applyAttribute(const std::string& k, const std::string& v, LayoutNodeDesc* d, Ctx* ctx) {
    // Fields may be written even when the value is bad; parse() then drops the whole document, so
    // the partial write goes with it. Attributes arrive in document order and later ones win:
    // scale="2" then scaleX="3" ends as 3 by 2, the reverse order as 2 by 2. For firstChar, "A"
    // stores 65, but a lone digit is read as a code, so "7" stores 7 and not that character's
    // code, 55.
    bool ok = true;
    float a = 0, b = 0;
    int i = 0;
    bool flag = false;
    Color3B c;
    if (k == "kind") ok = layoutNodeKindFromName(v, &d->kind);
    else if (k == "class") d->className = v;
    else if (k == "member") d->memberName = v;
    else if (k == "target") ok = toTarget(v, &d->memberTarget);
    else if (k == "tag") { ok = toInt(v, &i); d->tag = i; }
    else if (k == "z") { ok = toInt(v, &i); d->z = i; }
    else if (k == "position") { ok = toPair(v, &a, &b); d->position = Point(a, b); }
    else if (k == "anchor") { ok = toPair(v, &a, &b); d->anchor = Point(a, b); }
    else if (k == "ignoreAnchor") { ok = toBool(v, &flag); d->ignoreAnchor = flag; }
    else if (k == "size") { ok = toPair(v, &a, &b) && a >= 0 && b >= 0; d->contentSize = Size(a, b); }
    else if (k == "scale") { ok = toFloat(v, &a); d->scaleX = a; d->scaleY = a; }
    else if (k == "scaleX") { ok = toFloat(v, &a); d->scaleX = a; }
    else if (k == "scaleY") { ok = toFloat(v, &a); d->scaleY = a; }
    else if (k == "visible") { ok = toBool(v, &flag); d->visible = flag; }
    else if (k == "color") { ok = toColor(v, &c); d->color = c; }
    else if (k == "opacity") { ok = toInt(v, &i) && i >= 0 && i <= 255; d->opacity = static_cast<unsigned char>(i); }
    else if (k == "text") d->text = v;
    else if (k == "font") d->fontName = v;
    else if (k == "fontSize") { ok = toFloat(v, &a) && a > 0; d->fontSize = a; }
    else if (k == "dimensions") { ok = toPair(v, &a, &b) && a >= 0 && b >= 0; d->dimensions = Size(a, b); }
    else if (k == "hAlign") { ok = toAlign(v, "left", "center", "right", &i); d->hAlign = i; }
    else if (k == "vAlign") { ok = toAlign(v, "top", "center", "bottom", &i); d->vAlign = i; }
    else if (k == "placeholder") d->placeholder = v;
    else if (k == "maxLength") { ok = toInt(v, &i) && i >= 0; d->maxLength = i; }
    else if (k == "frame") d->frameName = v;
    else if (k == "selectedFrame") d->selectedFrameName = v;
    else if (k == "disabledFrame") d->disabledFrameName = v;
    else if (k == "charMap") d->charMapFile = v;
    else if (k == "glyphSize") { ok = toPair(v, &a, &b) && a > 0 && b > 0; d->glyphSize = Size(a, b); }
    else if (k == "firstChar") {
        // A single character or its code.
        if (v.size() == 1 && (v[0] < '0' || v[0] > '9')) d->firstChar = static_cast<unsigned char>(v[0]);
        else { ok = toInt(v, &i) && i >= 0 && i < 256; d->firstChar = i; }
    }
    else if (k == "direction") {
        if (v == "horizontal") d->direction = 0;
        else if (v == "vertical") d->direction = 1;
        else ok = false;
    }
    else if (k == "viewSize") { ok = toPair(v, &a, &b) && a >= 0 && b >= 0; d->viewSize = Size(a, b); }
    else if (k == "handler") d->handlerName = v;
    else if (k == "handlerTarget") ok = toTarget(v, &d->handlerTarget);
    else if (k == "events") ok = toEvents(v, &d->controlEvents);
    else if (k == "file") d->nestedFile = v;
    else {
        ctx->error = "unknown attribute \"" + k + "\"";
        return false;
    }
    if (!ok) ctx->error = "bad value \"" + v + "\" for \"" + k + "\"";
    return ok;
}

bool readNode(const xmlNode* n, LayoutNodeDesc* d, int depth, Ctx* ctx) {
    if (depth > kMaxDepth) {
        ctx->error = "nodes nested too deep";
        return false;
    }
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (!applyAttribute(reinterpret_cast<const char*>(a->name), attrValue(a), d, ctx)) return false;
    }
    for (const xmlNode* c = n->children; c; c = c->next) {
        // Whitespace between tags and comments also appear as child nodes; they are passed over so
        // that only elements are judged.
        if (c->type != XML_ELEMENT_NODE) continue;
        if (isElement(c, "node")) {
            LayoutNodeDesc child;
            if (!readNode(c, &child, depth + 1, ctx)) return false;
            d->children.push_back(std::move(child));
        } else if (isElement(c, "property")) {
            xmlChar* name = xmlGetProp(c, reinterpret_cast<const xmlChar*>("name"));
            xmlChar* value = xmlGetProp(c, reinterpret_cast<const xmlChar*>("value"));
            // An empty value is accepted but a missing one is not, and the name must be non-empty.
            // Both libxml2 copies are released before the error return.
            const bool ok = name && value && name[0] != '\0';
            if (ok)
                d->customProperties.emplace_back(reinterpret_cast<const char*>(name),
                                                 reinterpret_cast<const char*>(value));
            if (name) xmlFree(name);
            if (value) xmlFree(value);
            if (!ok) {
                ctx->error = "a property needs a name and a value";
                return false;
            }
        } else if (isElement(c, "title")) {
            xmlChar* state = xmlGetProp(c, reinterpret_cast<const xmlChar*>("state"));
            ControlState s = ControlState::Normal;
            // A missing state attribute means Normal; a present but unknown one fails.
            const bool ok = !state || toState(reinterpret_cast<const char*>(state), &s);
            if (state) xmlFree(state);
            if (!ok) {
                ctx->error = "bad title state";
                return false;
            }
            d->titles.emplace_back(s, contentOf(c));
        } else {
            ctx->error = std::string("unknown element <") + reinterpret_cast<const char*>(c->name) + ">";
            return false;
        }
    }
    return true;
}

// The name must be non-empty because TimelineManager uses an empty string to mean no sequence and
// no chained one. The duration must stay below a million seconds, which also shuts out infinity.
// Duplicate names are not checked here; TimelineManager::addSequence() lets the later one replace
// the earlier.
bool readTimeline(const xmlNode* n, LayoutTimeline* t, Ctx* ctx) {
    bool hasName = false;
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        const std::string k = reinterpret_cast<const char*>(a->name);
        const std::string v = attrValue(a);
        bool ok = true;
        if (k == "name") { t->name = v; hasName = !v.empty(); }
        else if (k == "duration") ok = toFloat(v, &t->duration) && t->duration >= 0 && t->duration < 1e6f;
        else if (k == "next") t->next = v;
        else if (k == "autoplay") ok = toBool(v, &t->autoPlay);
        else {
            ctx->error = "unknown timeline attribute \"" + k + "\"";
            return false;
        }
        if (!ok) {
            ctx->error = "bad value \"" + v + "\" for timeline \"" + k + "\"";
            return false;
        }
    }
    if (!hasName) ctx->error = "a timeline needs a name";
    return hasName;
}

}  // namespace

bool LayoutXml::parse(const char* data, size_t size, const std::string& name, LayoutDocument* out) {
    // xmlReadMemory takes the length as an int, so a larger size has to be turned away before the
    // cast below.
    if (!data || size == 0 || size > size_t(INT_MAX)) {
        log("LayoutXml: %s is empty", name.c_str());
        return false;
    }
    // Network access is off, and libxml2's own messages are silenced so that failures are reported
    // through log().
    xmlDocPtr doc = xmlReadMemory(data, int(size), name.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        log("LayoutXml: %s is not well-formed XML", name.c_str());
        return false;
    }
    Ctx ctx{name, std::string()};
    // Filled in place of the caller's object, so a document that fails midway leaves that object
    // as it was.
    LayoutDocument result;
    bool haveRoot = false;
    const xmlNode* root = xmlDocGetRootElement(doc);
    if (!root || !isElement(root, "layout")) {
        ctx.error = "the root element is not <layout>";
    } else {
        for (const xmlNode* c = root->children; c && ctx.error.empty(); c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            if (isElement(c, "node")) {
                if (haveRoot) {
                    ctx.error = "more than one root node";
                    break;
                }
                // A failed read leaves this false, but the error it set ends the loop and keeps
                // "no root node" from replacing the real message.
                haveRoot = readNode(c, &result.root, 0, &ctx);
            } else if (isElement(c, "timeline")) {
                LayoutTimeline t;
                if (readTimeline(c, &t, &ctx)) result.timelines.push_back(t);
            } else {
                ctx.error = std::string("unknown element <") + reinterpret_cast<const char*>(c->name) + ">";
            }
        }
        if (ctx.error.empty() && !haveRoot) ctx.error = "no root node";
    }
    // Errors found in the walk fall through to here instead of returning, so the tree is freed
    // after a failure too.
    xmlFreeDoc(doc);
    if (!ctx.error.empty()) {
        log("LayoutXml: %s is not a valid layout: %s", name.c_str(), ctx.error.c_str());
        return false;
    }
    *out = std::move(result);
    return true;
}

}  // namespace kite

/*
 * Turns one XML element of the action table into a battle action template. fromElement reads the
 * attributes through small helpers that give "" or 0 for an absent one, so a sparse element still
 * yields a complete object. Names pass through safeName before they are stored; the setters in the
 * header store theirs as given.
 */
#include "QX_Action.h"

#include <cstdlib>
#include <libxml/tree.h>

#include "QX_Log.h"

namespace {

std::string attribute(const xmlNode* n, const char* name) {
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (a->name == nullptr || std::string(reinterpret_cast<const char*>(a->name)) != name) continue;
        // The 1 asks libxml for the text with entities replaced. The result is a fresh allocation,
        // hence the copy into a string and the xmlFree.
        xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
        std::string out = v ? reinterpret_cast<const char*>(v) : "";
        xmlFree(v);
        return out;
    }
    return std::string();
}

int integer(const xmlNode* n, const char* name) {
    const std::string v = attribute(n, name);
    // Clamped before the narrowing: "3000000000" gives 2147483647 instead of wrapping. Text
    // without leading digits gives 0.
    long long x = std::strtoll(v.c_str(), nullptr, 10);
    if (x > 0x7fffffffLL) x = 0x7fffffffLL;
    if (x < -0x7fffffffLL) x = -0x7fffffffLL;
    return static_cast<int>(x);
}

float decimal(const xmlNode* n, const char* name) {
    const float f = std::strtof(attribute(n, name).c_str(), nullptr);
    return f == f ? f : 0.0f;  // NaN reads as 0
}

bool named(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE && n->name && std::string(reinterpret_cast<const char*>(n->name)) == name;
}

}  // namespace

std::string QX_Action::safeName(const std::string& name, size_t limit, const char* what) {
    // The cut comes first, so the checks below judge exactly the text that is kept; a cut can
    // itself leave a trailing "/..".
    std::string out = name.size() > limit ? name.substr(0, limit) : name;
    const bool absolute = !out.empty() && (out[0] == '/' || out[0] == '\\');
    // Only whole ".." steps count with forward slashes: "a/../b" and "a/.." are dropped, "a..b"
    // passes. With a backslash the test is coarser, and "a..\b" is dropped too.
    const bool up = out == ".." || out.compare(0, 3, "../") == 0 || out.find("/../") != std::string::npos ||
                    (out.size() >= 3 && out.compare(out.size() - 3, 3, "/..") == 0) ||
                    out.find("..\\") != std::string::npos;
    if (absolute || up) {
        QX_LOG("battle action: the %s \"%s\" leaves the resource folders, dropped", what, out.c_str());
        return std::string();
    }
    return out;
}

QX_Action* QX_Action::placeholder(unsigned char id) {
    QX_Action* a = create();
    a->id_ = id;
    a->placeholder_ = true;
    return a;
}

QX_Action* QX_Action::fromElement(const xmlNode* e) {
    QX_Action* a = create();
    // The id keeps its low 8 bits, so 257 in the table becomes 1.
    a->id_ = static_cast<uint8_t>(integer(e, "actionID"));
    a->name_ = safeName(attribute(e, "actionName"), kMaxName, "timeline");
    a->flipName_ = safeName(attribute(e, "actionFlipName"), kMaxName, "timeline");
    a->type_ = integer(e, "actionType");
    a->actionTime_ = decimal(e, "actionTime");
    a->moveTime_ = decimal(e, "moveTime");
    a->moveType_ = static_cast<uint8_t>(integer(e, "moveType"));
    for (const xmlNode* c = e->children; c; c = c->next) {
        if (named(c, "effect")) {
            Effect f;
            f.name = safeName(attribute(c, "effectName"), kMaxEffectName, "effect layout");
            f.startTime = decimal(c, "effectStartTime");
            f.time = decimal(c, "effectTime");
            f.type = integer(c, "effectType");
            f.sound = safeName(attribute(c, "sound"), kMaxName, "sound");
            f.flipType = integer(c, "flipType");
            f.turnMove = integer(c, "actionturnmove");
            a->effects_.push_back(f);
        } else if (named(c, "speffect")) {
            // Each further "speffect" overwrites all four fields, so nothing of an earlier one
            // lingers.
            a->special_.name = safeName(attribute(c, "effectName"), kMaxEffectName, "special effect layout");
            a->special_.time = decimal(c, "effectTime");
            a->special_.rate = integer(c, "ccbirate");
            a->special_.sound = safeName(attribute(c, "sound"), kMaxName, "sound");
            a->hasSpecial_ = true;  // the last one stands
        }
    }
    return a;
}

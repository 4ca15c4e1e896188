/*
 * Turns a layout into the text of a C++ window class. CcbWindowResolver loads the layout and notes
 * the names it is asked to bind; CcbWindowClass::resolve() copies those notes and drops names that
 * do not fit or that clash; headerText() and sourceText() print what is left, and write() stores
 * both texts. Call resolve() before write(): until it succeeds the lists are empty and the printed
 * class has no members or handlers. The printing methods paste names in unchecked, so they depend
 * on that filtering.
 */
#include "CcbWindowClass.h"

#include <cctype>
#include <ctime>
#include <fstream>

#include "QX_Log.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/Clock.h"

namespace {

// The engine type a member of a kind is declared with.
const char* typeOf(kite::LayoutNodeKind kind) {
    // The result is pasted after "kite::" in the generated header, so it must be the bare type
    // name. A kind not listed here is declared as Node.
    switch (kind) {
        case kite::LayoutNodeKind::Layer: return "Layer";
        case kite::LayoutNodeKind::ColorLayer: return "ColorLayer";
        case kite::LayoutNodeKind::Sprite: return "Sprite";
        case kite::LayoutNodeKind::NineSliceSprite: return "NineSliceSprite";
        case kite::LayoutNodeKind::TtfLabel: return "TtfLabel";
        case kite::LayoutNodeKind::CharMapLabel: return "CharMapLabel";
        case kite::LayoutNodeKind::Menu: return "Menu";
        case kite::LayoutNodeKind::MenuItem: return "MenuItem";
        case kite::LayoutNodeKind::ControlButton: return "ControlButton";
        case kite::LayoutNodeKind::ScrollView: return "ScrollView";
        case kite::LayoutNodeKind::EditBox: return "EditBox";
        default: return "Node";
    }
}

// A layout name fit for a C string literal: printable, without quotes or backslashes.
bool plainLayoutName(const std::string& name) {
    // The loop variable is unsigned so that bytes from 0x80 up, as in UTF-8 names, pass the range
    // test; as negative chars they would count as below 0x20 and be refused.
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') return false;
    return true;
}

// Linear search by name, shared by the three record lists. It is what makes the first record of a
// name win.
template <class Record>
bool recorded(const std::vector<kite::RefPtr<Record>>& list, const std::string& name) {
    for (const auto& r : list)
        if (r->getName() == name) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- resolver

bool CcbWindowResolver::read(const char* layoutFile) {
    kite::Node* root = loadResource(layoutFile);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

// Only the first node bound to a name sets its kind: if "icon" is bound to a Sprite and later to a
// Menu, it stays a Sprite. A repeated name still returns true, while another target or a null
// argument returns false.
bool CcbWindowResolver::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target != this || memberName == nullptr || node == nullptr) return false;
    if (!recorded(members_, memberName)) {
        members_.emplace_back(new CcbAssignedMember(memberName, kite::LayoutReader::kindOfNode(node)));
        members_.back()->release();  // the list holds the only reference
    }
    return true;
}

// The name is noted and null is returned in every case, since the resolver has no method to offer
// for it. Names meant for another target are not recorded.
kite::ObjectHandler CcbWindowResolver::onResolveMenuHandler(kite::Object* target, const char* name) {
    if (target == this && name != nullptr && !recorded(menus_, name)) {
        menus_.emplace_back(new CcbMenuSelector(name));
        menus_.back()->release();
    }
    return nullptr;
}

kite::ControlHandler CcbWindowResolver::onResolveControlHandler(kite::Object* target, const char* name) {
    if (target == this && name != nullptr && !recorded(controls_, name)) {
        controls_.emplace_back(new CcbControlSelector(name));
        controls_.back()->release();
    }
    return nullptr;
}

// ---------------------------------------------------------------- window class

bool CcbWindowClass::isIdentifier(const std::string& name) {
    // The first character may not be a digit: "_page2" passes, "2page" does not. The casts to
    // unsigned char are needed because the cctype functions are undefined for negative values
    // other than EOF.
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

// Clearing first lets resolve() be called again without mixing two results, and leaves all three
// lists empty after a failure. The class and layout names are tested before the layout is loaded,
// so a bad name costs no loading.
bool CcbWindowClass::resolve() {
    members_.clear();
    menus_.clear();
    controls_.clear();
    if (!isIdentifier(className_)) {
        QX_LOG("GuiCodeGenerator: class name \"%s\" is not a C++ identifier: nothing generated", className_.c_str());
        return false;
    }
    if (!plainLayoutName(layoutFile_)) {
        QX_LOG("GuiCodeGenerator: layout name of %s is not a plain file name: nothing generated", className_.c_str());
        return false;
    }
    kite::RefPtr<CcbWindowResolver> resolver = CcbWindowResolver::create();
    if (!resolver || !resolver->read(layoutFile_.c_str())) {
        QX_LOG("GuiCodeGenerator: layout %s cannot be read", layoutFile_.c_str());
        return false;
    }
    // The list copies the reference, so a record outlives the resolver, which is local to this
    // call. One bad name drops that entry and the rest of the class is still generated.
    for (const auto& m : resolver->members()) {
        if (isIdentifier(m->getName())) members_.push_back(m);
        else QX_LOG("GuiCodeGenerator: member \"%s\" is not a C++ identifier: left out", m->getName().c_str());
    }
    // Shared by both handler lists, whose record types differ; only the name is copied, and the
    // list it goes into decides the signature printed later.
    auto take = [](const auto& list, std::vector<std::string>& out, const char* what) {
        for (const auto& h : list) {
            if (isIdentifier(h->getName())) out.push_back(h->getName());
            else QX_LOG("GuiCodeGenerator: %s \"%s\" is not a C++ identifier: left out", what, h->getName().c_str());
        }
    };
    take(resolver->menuSelectors(), menus_, "menu handler");
    take(resolver->controlSelectors(), controls_, "control handler");
    // A handler name that is also a member name would clash: keep the member.
    auto clashes = [this](const std::string& n) {
        for (const auto& m : members_)
            if (m->getName() == n) return true;
        return false;
    };
    // With a member "btnOk" and a menu handler "btnOk", the handler is dropped and the member
    // stays. erase() returns the next element, so the iterator advances by hand only when nothing
    // was removed.
    for (auto* list : {&menus_, &controls_}) {
        for (auto it = list->begin(); it != list->end();) {
            if (clashes(*it)) {
                QX_LOG("GuiCodeGenerator: handler \"%s\" has a member's name: left out", it->c_str());
                it = list->erase(it);
            } else {
                ++it;
            }
        }
    }
    // After this pass no name stands in more than one of the three lists, so headerText() declares
    // each name once. The menu form, without the event argument, wins.
    for (auto it = controls_.begin(); it != controls_.end();) {
        bool inMenus = false;
        for (const std::string& m : menus_) inMenus = inMenus || m == *it;
        if (inMenus) {
            QX_LOG("GuiCodeGenerator: handler \"%s\" is both a menu and a control handler: kept as menu", it->c_str());
            it = controls_.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

// The tm fields need shifting: tm_mon counts from 0 and tm_year from 1900, so the values 2 and 100
// print as month 3 and year 2000.
std::string CcbWindowClass::banner(const std::string& file, const std::string& author) const {
    std::tm local{};
    kite::Clock::localTime(kite::Clock::nowSeconds(), local);
    char line[256];
    std::snprintf(line, sizeof line, "Create by %s on %d/%d/%d.\n//\n//\n", author.c_str(), local.tm_mon + 1,
                  local.tm_mday, local.tm_year + 1900);
    return "//\n//  " + file + "\n//\n//  " + line;
}

std::string CcbWindowClass::headerText(const std::string& author) const {
    const std::string& c = className_;
    std::string out = banner(c + ".h", author);
    out += "#pragma once\n\n#include \"QX_ResWindow.h\"\n#include \"kite/layout/LayoutDeclaration.h\"\n\n";
    // The generated class passes itself to DeclaredLayout as template argument, so the same name
    // must appear in both places.
    out += "class " + c + " : public QX_ResWindow, public kite::DeclaredLayout<" + c + "> {\npublic:\n";
    out += "    static constexpr const char* kLayoutFile = \"" + layoutFile_ + "\";\n\n";
    out += "    KITE_CREATE(" + c + ")\n    ~" + c + "() override;\n    bool init() override;\n";
    out += "    void onResetWnd() override;\n";
    out += "    static const kite::LayoutDeclaration& declaration();\n";
    if (!menus_.empty() || !controls_.empty()) out += "\n";
    for (const std::string& h : menus_) out += "    void " + h + "(kite::Object* sender);\n";
    for (const std::string& h : controls_) out += "    void " + h + "(kite::Object* sender, unsigned int event);\n";
    // The members can be private although declaration() takes their addresses, because
    // declaration() is itself a member of the class. A Sprite named "icon" becomes
    // "kite::RefPtr<kite::Sprite> icon;".
    if (!members_.empty()) out += "\nprivate:\n";
    for (const auto& m : members_)
        out += std::string("    kite::RefPtr<kite::") + typeOf(m->getKind()) + "> " + m->getName() + ";\n";
    out += "};\n";
    return out;
}

std::string CcbWindowClass::sourceText(const std::string& author) const {
    const std::string& c = className_;
    std::string out = banner(c + ".cpp", author);
    out += "#include \"" + c + ".h\"\n\n";
    out += "const kite::LayoutDeclaration& " + c + "::declaration() {\n";
    // The table is a function-local static in the generated code, so it is built on the first call
    // of declaration() and reused afterwards. A member "icon" adds a .member() line with its name,
    // its address and its node kind.
    out += "    static const kite::LayoutDeclaration decl =\n        kite::LayoutDeclaration::Builder<" + c + ">()\n";
    for (const auto& m : members_)
        out += std::string("            .member(\"") + m->getName() + "\", &" + c + "::" + m->getName() +
               ", kite::LayoutNodeKind::" + kite::layoutNodeKindName(m->getKind()) + ")\n";
    for (const std::string& h : menus_) out += "            .menuHandler(\"" + h + "\", &" + c + "::" + h + ")\n";
    for (const std::string& h : controls_) out += "            .controlHandler(\"" + h + "\", &" + c + "::" + h + ")\n";
    out += "            .build();\n    return decl;\n}\n\n";
    out += c + "::~" + c + "() {\n";
    for (const auto& m : members_) out += "    " + m->getName() + " = nullptr;\n";
    out += "}\n\n";
    out += "bool " + c + "::init() {\n    if (!QX_ResWindow::init()) return false;\n";
    out += "    kite::Node* root = loadResource(kLayoutFile);\n    if (root == nullptr) return false;\n";
    out += "    addChild(root);\n    return true;\n}\n\n";
    out += "void " + c + "::onResetWnd() {}\n";
    // Handler bodies are left empty for the developer to fill; their parameters match the
    // declarations that headerText() prints for the same lists.
    for (const std::string& h : menus_) out += "\nvoid " + c + "::" + h + "(kite::Object*) {}\n";
    for (const std::string& h : controls_) out += "\nvoid " + c + "::" + h + "(kite::Object*, unsigned int) {}\n";
    return out;
}

bool CcbWindowClass::write(const std::string& folder, const std::string& author) const {
    // The class name is tested again because write() can be called without a successful resolve(),
    // and the name becomes part of a path: an identifier holds no slash or dot, so the file stays
    // in the folder.
    if (!isIdentifier(className_) || folder.empty()) {
        QX_LOG("GuiCodeGenerator: no folder or no valid class name: nothing written");
        return false;
    }
    // Folder "out" and folder "out/" both give "out/Foo" for class Foo.
    const std::string base = folder + (folder.back() == '/' ? "" : "/") + className_;
    const std::pair<std::string, std::string> files[] = {{base + ".h", headerText(author)},
                                                         {base + ".cpp", sourceText(author)}};
    // Existing files of these names are overwritten, hand edits included. The header goes first,
    // so a failure at the source file leaves the new header behind.
    for (const auto& f : files) {
        std::ofstream out(f.first, std::ios::binary | std::ios::trunc);
        out << f.second;
        if (!out) {
            QX_LOG("GuiCodeGenerator: %s cannot be written", f.first.c_str());
            return false;
        }
    }
    return true;
}

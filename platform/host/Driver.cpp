// The host's road driver: a small library the host program loads beside the
// development game library, libqxgame_dev.so (it takes the engine, the game and
// the socket client's traffic watch from that library), to watch and drive the
// running game from outside, the way a player would. The shipped library,
// libqxgame.so, exports its JNI entries only: the driver cannot run on it.
//
// Entries (C names, for dlsym):
//   qx_driver_start()                 installs the traffic watch and the host's Java
//                                     side, which answers as a phone would (HostPhone.h)
//   qx_driver_declared_layouts()      layouts without a file come from declarations
//   qx_driver_setting(key, value)     a settings-store text, before launch; the key
//                                     "host_source_type" puts that source type in the
//                                     build's place (a road of the account login, say)
//   qx_driver_poll(out, size)         the classes of scenes, windows and layers
//                                     that opened since the last poll, one a line
//   qx_driver_find(class)             1 when a node of that class is in the running scene
//                                     ("CLASS.MEMBER": when that window's member is shown)
//   qx_driver_press(window, handler)  presses the item or button of the handler in the
//                                     window at its point, through the touch dispatch as
//                                     a finger would: 1 when the touch reached it
//   qx_driver_last_cover(out, size)   the window that took the last press that did not
//                                     reach its target ("" when nothing took it)
//   qx_driver_type(window, member, text)  puts the text into an edit-box member
//   qx_driver_sdk_login(token)        the SDK's login callback, handed over to
//                                     the main thread as the Java side does
//   qx_driver_counts(&requests, &replies), qx_driver_last_reply(out, size)
// Request and reply ids are printed as they pass ("host: request 12301",
// "host: reply 12302 to QX_SceneServerList"); no content is.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "ClientSocketProbe.h"
#include "HostPhone.h"
#include "QX_JniEntries.h"
#include "QX_ResWindow.h"
#include "SourceTypeOverride.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Layer.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/TouchDriver.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/MenuItem.h"

#define QX_DRIVER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const int kPressTouchId = 7;
long g_requests = 0;
long g_replies = 0;
std::string g_lastReply = "(none)";
std::string g_lastCover;  // the window over the target of the last press that missed it
// The nodes named so far, each with a weak handle: a node that died and whose
// address a new node took is not mistaken for the one already named.
std::map<const kite::Node*, kite::WeakRef<kite::Node>> g_seen;

std::string classOf(const kite::Object* o) {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : typeid(*o).name();
    std::free(d);
    return name;
}

// Scenes, and the game's windows and layers (not the engine's menus and buttons).
bool worthNaming(const kite::Node* n) {
    if (dynamic_cast<const kite::Scene*>(n) != nullptr) return true;
    return dynamic_cast<const kite::Layer*>(n) != nullptr && classOf(n).rfind("kite::", 0) != 0;
}

void collect(kite::Node* n, std::vector<kite::Node*>& out) {
    if (n == nullptr) return;
    if (worthNaming(n)) out.push_back(n);
    for (kite::Node* c : n->children()) collect(c, out);
}

kite::Node* findClass(kite::Node* n, const std::string& name) {
    if (n == nullptr) return nullptr;
    if (classOf(n) == name) return n;
    for (kite::Node* c : n->children())
        if (kite::Node* f = findClass(c, name)) return f;
    return nullptr;
}

kite::Node* running() {
    kite::Director* d = kite::Director::existing();
    return d ? d->runningScene() : nullptr;
}

void copyOut(const std::string& text, char* out, int size) {
    if (out == nullptr || size <= 0) return;
    size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

QX_DRIVER_EXPORT void qx_driver_start() {
    qxhost::installPhone();
    qxtest::ClientSocketProbe::setTrace([](bool sent, unsigned short id, kite::Object* owner) {
        if (sent) {
            ++g_requests;
            std::printf("host: request %u\n", id);
        } else {
            ++g_replies;
            g_lastReply = std::to_string(id) + " to " + (owner ? classOf(owner) : std::string("?"));
            std::printf("host: reply %s\n", g_lastReply.c_str());
        }
    });
}

// Layouts that have no file are built from their windows' declarations (the
// bundled resources carry no layout files).
QX_DRIVER_EXPORT void qx_driver_declared_layouts() { kite::LayoutReader::setDeclaredLayoutMode(true); }

QX_DRIVER_EXPORT void qx_driver_setting(const char* key, const char* value) {
    if (key == nullptr || value == nullptr) return;
    if (std::strcmp(key, "host_source_type") == 0) {
        char* end = nullptr;
        const long type = std::strtol(value, &end, 10);
        if (end == value || *end != '\0' || type < 0 || type > 255) {
            std::fprintf(stderr, "host: host_source_type wants a number from 0 to 255, not \"%s\"\n", value);
            return;
        }
        qxtest::SourceTypeOverride::set(static_cast<int>(type));
        std::printf("host: source type %ld\n", type);
        return;
    }
    kite::SettingsStore::getInstance()->setStringForKey(key, value);
    kite::SettingsStore::getInstance()->flush();
}

QX_DRIVER_EXPORT int qx_driver_poll(char* out, int size) {
    std::vector<kite::Node*> now;
    collect(running(), now);
    std::map<const kite::Node*, kite::WeakRef<kite::Node>> current;
    std::string opened;
    for (kite::Node* n : now) {
        auto seen = g_seen.find(n);
        if (seen == g_seen.end() || seen->second.get() != n) opened += classOf(n) + "\n";
        current.emplace(n, kite::WeakRef<kite::Node>(n));
    }
    g_seen.swap(current);
    copyOut(opened, out, size);
    return static_cast<int>(opened.size());
}

kite::Node* findMember(kite::Node* n, const std::string& member) {
    if (n == nullptr || !n->isVisible()) return nullptr;
    if (n->layoutMember() == member) return n;
    for (kite::Node* c : n->children())
        if (kite::Node* f = findMember(c, member)) return f;
    return nullptr;
}

// "CLASS": a node of the class; "CLASS.MEMBER": that window's member, shown.
QX_DRIVER_EXPORT int qx_driver_find(const char* name) {
    if (name == nullptr) return 0;
    const std::string text = name;
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return findClass(running(), text) ? 1 : 0;
    kite::Node* window = findClass(running(), text.substr(0, dot));
    return window && window->isVisible() && findMember(window, text.substr(dot + 1)) ? 1 : 0;
}

// A press at the widget's point, as a finger would make it: when another
// window's widget, box or blocker takes the touch, the press misses and that
// window is remembered for the stall line.
QX_DRIVER_EXPORT int qx_driver_press(const char* window, const char* handler) {
    g_lastCover.clear();
    if (window == nullptr || handler == nullptr) return 0;
    kite::Node* w = findClass(running(), window);
    const auto* source = dynamic_cast<const kite::LayoutDeclarationSource*>(w);
    const kite::LayoutDeclaration* decl = source ? source->layoutDeclaration() : nullptr;
    if (decl == nullptr) return 0;
    for (const kite::LayoutDeclaration::Handler& h : decl->handlers()) {
        if (h.name != handler) continue;
        kite::Node* widget = kite::UiTestDriver::widgetFor(w, w, h, true);
        if (widget == nullptr) return 0;
        const kite::Point at = kite::UiTestDriver::worldCentre(widget);
        // The handler may close the window the widget is in: it stays alive until the press ends.
        kite::RefPtr<kite::Node> widgetHold(widget);
        kite::TouchDriver::begin(at, kPressTouchId);
        bool reached = false;
        if (auto* item = dynamic_cast<kite::MenuItem*>(widget)) reached = item->isSelected();
        if (auto* button = dynamic_cast<kite::ControlButton*>(widget)) reached = button->isHighlighted();
        if (reached) {
            kite::TouchDriver::end(at, kPressTouchId);
        } else {
            if (kite::RefPtr<kite::Node> took = kite::UiTestDriver::touchTaker(kPressTouchId))
                g_lastCover = classOf(kite::UiTestDriver::windowOf(took.get()));
            kite::TouchDriver::cancel(at, kPressTouchId);
        }
        return reached ? 1 : 0;
    }
    return 0;
}

QX_DRIVER_EXPORT int qx_driver_last_cover(char* out, int size) {
    copyOut(g_lastCover, out, size);
    return static_cast<int>(g_lastCover.size());
}

QX_DRIVER_EXPORT int qx_driver_type(const char* window, const char* member, const char* text) {
    if (window == nullptr || member == nullptr || text == nullptr) return 0;
    kite::Node* w = findClass(running(), window);
    if (w == nullptr) return 0;
    std::vector<kite::EditBox*> boxes;
    std::vector<kite::Node*> stack = {w};
    while (!stack.empty()) {
        kite::Node* n = stack.back();
        stack.pop_back();
        if (auto* box = dynamic_cast<kite::EditBox*>(n)) boxes.push_back(box);
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it) stack.push_back(*it);
    }
    for (kite::EditBox* box : boxes) {
        if (box->layoutMember() == member) {
            box->setText(text);
            return 1;
        }
    }
    return 0;
}

QX_DRIVER_EXPORT void qx_driver_sdk_login(const char* token) { qxplatform::onSdkLogin(token ? token : ""); }

QX_DRIVER_EXPORT void qx_driver_counts(long* requests, long* replies) {
    if (requests) *requests = g_requests;
    if (replies) *replies = g_replies;
}

QX_DRIVER_EXPORT int qx_driver_last_reply(char* out, int size) {
    copyOut(g_lastReply, out, size);
    return static_cast<int>(g_lastReply.size());
}

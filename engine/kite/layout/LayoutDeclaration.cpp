#include "kite/layout/LayoutDeclaration.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <utility>

#include "kite/layout/LayoutReader.h"

namespace kite {

unsigned long long LayoutDeclaration::nextSerial() {
    static std::atomic<unsigned long long> serial{0};  // declarations may be made before main, on any thread
    return ++serial;
}

namespace {
bool sameName(const std::string& a, const char* b, size_t length) {
    return a.size() == length && std::memcmp(a.data(), b, length) == 0;
}
}  // namespace

bool LayoutDeclaration::bindMember(Object* owner, const char* name, Node* node) const {
    if (!name || !node) return false;
    const size_t length = std::strlen(name);
    for (const Member& m : members_)
        if (sameName(m.name, name, length)) return m.bind(owner, node);
    return false;
}

ObjectHandler LayoutDeclaration::menuHandler(const char* name) const {
    if (!name) return nullptr;
    const size_t length = std::strlen(name);
    for (const Handler& h : handlers_)
        if (!h.control && sameName(h.name, name, length)) return h.menu;
    return nullptr;
}

ControlHandler LayoutDeclaration::controlHandler(const char* name) const {
    if (!name) return nullptr;
    const size_t length = std::strlen(name);
    for (const Handler& h : handlers_)
        if (h.control && sameName(h.name, name, length)) return h.controlHandler;
    return nullptr;
}

namespace {
// The cells of the grid that the plain nodes of every board share (see the
// header): 50 x 25 points, column by column over the design area above the row
// of items; a cell's node holds a window whose first item lands 50 points right
// of and above it, on no other cell's.
constexpr int kHolderRows = 32;
constexpr int kHolderColumns = 12;
const Size kDesignArea(640.0f, 960.0f);
const float kItemRowTop = 100.0f;  // the row of items lies below
int g_nextHolderCell = 0;  // layouts are built on the main thread

Point holderPoint(int cell) {
    const int r = cell % kHolderRows;
    const int c = (cell / kHolderRows) % kHolderColumns;
    return Point(50.0f * float(c), kItemRowTop + 25.0f * float(r));
}

bool isPlainNode(LayoutNodeKind k) { return k == LayoutNodeKind::Node || k == LayoutNodeKind::NestedLayout; }
}  // namespace

LayoutDocument LayoutDeclaration::toDocument() const {
    LayoutDocument doc;
    doc.root.kind = LayoutNodeKind::Node;
    LayoutNodeDesc menu = LayoutNodeDesc::make(LayoutNodeKind::Menu);
    menu.position = Point(0, 0);
    int slot = 0;
    auto place = [&slot](LayoutNodeDesc* d) {
        d->contentSize = Size(80, 40);
        d->position = Point(100.0f * float(slot) + 50.0f, 50.0f);
        ++slot;
    };
    // A board (a layout that only holds: no item or button of its own) puts
    // its holders on the next cells of the shared grid; the others keep them
    // under their own widgets (a list's area just above the row of items).
    const bool board = handlers_.empty() && std::none_of(members_.begin(), members_.end(), [](const Member& m) {
        return m.kind == LayoutNodeKind::MenuItem || m.kind == LayoutNodeKind::ControlButton || !m.handler.empty();
    });
    const int holders = !board ? 0 : static_cast<int>(std::count_if(
        members_.begin(), members_.end(), [](const Member& m) { return isPlainNode(m.kind); }));
    int cell = g_nextHolderCell;
    g_nextHolderCell = (g_nextHolderCell + holders) % (kHolderRows * kHolderColumns);
    auto placeHolder = [&cell](LayoutNodeDesc* d) {
        Point p = holderPoint(cell++);
        // A node with a size stays inside the design area.
        if (d->contentSize) {
            p.x = std::max(0.0f, std::min(p.x, kDesignArea.width - d->contentSize->width));
            p.y = std::max(0.0f, std::min(p.y, kDesignArea.height - d->contentSize->height));
        }
        d->position = p;
    };
    // The handlers members call, each with its kind (true: a control handler).
    std::vector<std::pair<std::string, bool>> named;
    for (const Member& m : members_) {
        // A nested layout cannot be built from a name alone: a plain node stands in.
        const LayoutNodeKind k = m.kind == LayoutNodeKind::NestedLayout ? LayoutNodeKind::Node : m.kind;
        LayoutNodeDesc d = LayoutNodeDesc::make(k, m.name);
        if (m.size.width > 0 || m.size.height > 0) d.contentSize = m.size;
        if (k == LayoutNodeKind::Node && board) {
            placeHolder(&d);
        } else if (k == LayoutNodeKind::Node && d.contentSize) {
            // An area with a size (a list's) stands above the row of items, so its cells do not cover them.
            d.position = Point(0, std::max(0.0f, std::min(kItemRowTop, kDesignArea.height - d.contentSize->height)));
        }
        if (k == LayoutNodeKind::MenuItem || k == LayoutNodeKind::ControlButton) {
            place(&d);
            d.handlerName = m.handler;
            if (!m.handler.empty()) named.emplace_back(m.handler, k == LayoutNodeKind::ControlButton);
        } else if (k == LayoutNodeKind::Menu && !m.handler.empty()) {
            // A menu member that names a handler holds the item calling it, so
            // what the owner does to that menu (disabling it, letting touches
            // through) reaches the item.
            d.position = Point(0, 0);
            LayoutNodeDesc item = LayoutNodeDesc::make(LayoutNodeKind::MenuItem);
            item.handlerName = m.handler;
            place(&item);
            d.add(item);
            named.emplace_back(m.handler, false);
        }
        if (k == LayoutNodeKind::MenuItem)
            menu.add(d);
        else
            doc.root.add(d);
    }
    for (const Handler& h : handlers_) {
        if (std::find(named.begin(), named.end(), std::make_pair(h.name, h.control)) != named.end()) continue;
        LayoutNodeDesc d = LayoutNodeDesc::make(h.control ? LayoutNodeKind::ControlButton : LayoutNodeKind::MenuItem);
        d.handlerName = h.name;
        place(&d);
        if (h.control)
            doc.root.add(d);
        else
            menu.add(d);
    }
    if (!menu.children.empty()) doc.root.add(menu);
    doc.timelines = timelines_;
    return doc;
}

namespace {
void collectNames(const LayoutNodeDesc& d, std::set<std::string>* members, std::set<std::string>* handlers,
                  int depth) {
    if (depth > 16) return;
    if (!d.memberName.empty() && d.memberTarget == LayoutMemberTarget::Owner) members->insert(d.memberName);
    if (!d.handlerName.empty() && d.handlerTarget == LayoutMemberTarget::Owner) handlers->insert(d.handlerName);
    if (d.kind == LayoutNodeKind::NestedLayout && !d.nestedFile.empty()) {
        LayoutDocument nested;
        if (LayoutReader::findDocument(d.nestedFile, &nested, nullptr))
            collectNames(nested.root, members, handlers, depth + 1);
    }
    for (const LayoutNodeDesc& c : d.children) collectNames(c, members, handlers, depth + 1);
}
}  // namespace

bool LayoutDeclaration::checkLayout(const LayoutDocument& doc, std::vector<std::string>* missing,
                                    std::vector<std::string>* unknown) const {
    std::set<std::string> members, handlers;
    collectNames(doc.root, &members, &handlers, 0);
    std::vector<std::string> lack, extra;
    std::set<std::string> declaredMembers, declaredHandlers;
    for (const Member& m : members_) {
        declaredMembers.insert(m.name);
        if (!members.count(m.name)) lack.push_back(m.name);
    }
    for (const Handler& h : handlers_) {
        declaredHandlers.insert(h.name);
        if (!handlers.count(h.name)) lack.push_back(h.name);
    }
    for (const std::string& m : members)
        if (!declaredMembers.count(m)) extra.push_back(m);
    for (const std::string& h : handlers)
        if (!declaredHandlers.count(h)) extra.push_back(h);
    const bool ok = lack.empty() && extra.empty();
    if (missing) *missing = std::move(lack);
    if (unknown) *unknown = std::move(extra);
    return ok;
}

}  // namespace kite

// A window's declaration of its layout members and handlers, made once per class.
//
// Each entry names a member (its name, its node kind, and the member pointer it
// binds to) or a handler (its name, menu or control, and the member function).
// The owner's member hook and handler resolvers answer from the table instead
// of chains of name compares:
//
//   static const LayoutDeclaration& decl() {
//       static const LayoutDeclaration d = LayoutDeclaration::Builder<MyWnd>()
//           .member("m_title", &MyWnd::m_title)          // TtfLabel* member
//           .menuHandler("onCloseClick", &MyWnd::onClose)
//           .controlHandler("onOk", &MyWnd::onOk)
//           .build();
//       return d;
//   }
//
// A member binds only a node of its declared type (a dynamic cast); any other
// node is refused, so the reader logs it as bound to nothing. Bindings through
// a raw pointer retain nothing; a RefPtr member retains.
//
// In the reader's declared-layout mode, a layout name found nowhere else is
// built from the declaration: a root node holding one node of each member's
// kind (menu items inside one menu at the root's corner), the handler a member
// names with on() set on its item or button (a menu member that names one holds
// an item calling it), an item or button for every handler no member of its
// kind names (a control handler and a menu handler may share a name), and
// the declared timelines. A member declared with size() gets that content
// size (others none). Items and buttons get a size of 80 x 40 and their own
// places in a row (x = 100 i + 50, y = 50) so that a tap finds each one.
// Plain nodes get places too, so that the windows held in them do not stack
// on one spot, in this layout or in another one on the screen:
//  - a board (a layout that only holds: no item or button of its own, as the
//    home window and the command bar over it) puts its plain nodes on one grid
//    that every board shares, over the design area (640 x 960) above that row:
//    cells of 50 x 25 points (x = 50 c, y = 100 + 25 r; 12 columns of 32 rows,
//    filled column by column); a board takes the next cells, in declaration
//    order, when it is first built, and the grid starts over once it is full.
//    The first item of a window held in one cell then lies on no other's;
//  - in any other layout a plain node with a size (a list's area) stands just
//    above the row of items (y = 100), so that its cells do not cover them;
//    the others stay at (0, 0), under the layout's own widgets.
// A node with a size stays inside the design area. Labels, sprites, menus and
// layers stay at (0, 0).
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutModel.h"
#include "kite/scene/Node.h"

namespace kite {

// Only named here: a member's type is complete where it is declared, and a
// type that derives from one of these has seen its header.
class CharMapLabel;
class ColorLayer;
class ControlButton;
class EditBox;
class Layer;
class Menu;
class MenuItem;
class NineSliceSprite;
class ScrollView;
class Sprite;
class TtfLabel;

// A downcast for bindings: dynamic_cast<To*>(from), where whether a class
// derives from To is found once per class and the cast is then a static one.
// A To that a static cast cannot reach from From (a virtual base, a cross
// cast) always goes through dynamic_cast.
template <class To, class From, class = void>
struct StaticDowncastable : std::false_type {};
template <class To, class From>
struct StaticDowncastable<To, From, std::void_t<decltype(static_cast<To*>(std::declval<From*>()))>>
    : std::is_base_of<From, To> {};

// Whether objects of the class `type` (which `sample` is one of) are To's; main thread only.
template <class To, class From>
bool classIsA(const std::type_info& type, From* sample) {
    static std::unordered_map<const std::type_info*, bool> known;
    // A layout binds many nodes of one class in a row (and one owner): the last answer first.
    static const std::type_info* lastType = nullptr;
    static bool lastIs = false;
    if (&type == lastType) return lastIs;
    auto it = known.find(&type);
    if (it == known.end()) it = known.emplace(&type, dynamic_cast<To*>(sample) != nullptr).first;
    lastType = &type;
    lastIs = it->second;
    return lastIs;
}

template <class To, class From>
To* layoutCast(From* from) {
    if (!from) return nullptr;
    if constexpr (StaticDowncastable<To, From>::value) {
        return classIsA<To>(typeid(*from), from) ? static_cast<To*>(from) : nullptr;
    } else {
        return dynamic_cast<To*>(from);
    }
}

// The layout kind a member type stands for: the most specific widget it derives
// from (a plain node when none fits).
template <class T>
struct LayoutKindOf {
    static constexpr LayoutNodeKind value =
        std::is_base_of<EditBox, T>::value         ? LayoutNodeKind::EditBox
        : std::is_base_of<ScrollView, T>::value    ? LayoutNodeKind::ScrollView
        : std::is_base_of<ControlButton, T>::value ? LayoutNodeKind::ControlButton
        : std::is_base_of<Menu, T>::value          ? LayoutNodeKind::Menu
        : std::is_base_of<MenuItem, T>::value      ? LayoutNodeKind::MenuItem
        : std::is_base_of<TtfLabel, T>::value      ? LayoutNodeKind::TtfLabel
        : std::is_base_of<CharMapLabel, T>::value  ? LayoutNodeKind::CharMapLabel
        : std::is_base_of<NineSliceSprite, T>::value ? LayoutNodeKind::NineSliceSprite
        : std::is_base_of<Sprite, T>::value        ? LayoutNodeKind::Sprite
        : std::is_base_of<ColorLayer, T>::value    ? LayoutNodeKind::ColorLayer
        : std::is_base_of<Layer, T>::value         ? LayoutNodeKind::Layer
                                                   : LayoutNodeKind::Node;
};

class LayoutDeclaration {
public:
    struct Member {
        std::string name;
        LayoutNodeKind kind;
        std::function<bool(Object* owner, Node* node)> bind;
        std::string handler;  // the handler the member's item or button calls (declared layouts)
        Size size{};          // the member's content size in a declared layout (none: zero)
    };
    struct Handler {
        std::string name;
        bool control;  // false: a menu handler
        ObjectHandler menu;
        ControlHandler controlHandler;
    };

    template <class Owner>
    class Builder;

    LayoutDeclaration() : serial_(nextSerial()) {}
    // Every declaration object has a number of its own (a copy too), under
    // which the layout registry keeps the node model made from it.
    LayoutDeclaration(const LayoutDeclaration& o)
        : members_(o.members_), handlers_(o.handlers_), timelines_(o.timelines_), serial_(nextSerial()) {}
    LayoutDeclaration& operator=(const LayoutDeclaration& o) {
        members_ = o.members_;
        handlers_ = o.handlers_;
        timelines_ = o.timelines_;
        serial_ = nextSerial();
        return *this;
    }
    unsigned long long serial() const { return serial_; }

    const std::vector<Member>& members() const { return members_; }
    const std::vector<Handler>& handlers() const { return handlers_; }
    const std::vector<LayoutTimeline>& timelines() const { return timelines_; }

    // Binds a node to the member of that name; false for an unknown name or a node of another type.
    bool bindMember(Object* owner, const char* name, Node* node) const;
    // Null for an unknown name.
    ObjectHandler menuHandler(const char* name) const;
    ControlHandler controlHandler(const char* name) const;

    // The layout a declaration stands for (declared-layout mode). The reader
    // builds from the model the layout registry keeps of it (made once).
    LayoutDocument toDocument() const;

    // The fixture checker: compares a layout's owner members (nested layouts
    // included, as far as they can be found) and handler names with the table.
    // `missing` gets the declared members and handlers the layout lacks, `unknown`
    // the layout's members and handlers the table does not declare. True when both are empty.
    bool checkLayout(const LayoutDocument& doc, std::vector<std::string>* missing,
                     std::vector<std::string>* unknown) const;

private:
    static unsigned long long nextSerial();

    std::vector<Member> members_;
    std::vector<Handler> handlers_;
    std::vector<LayoutTimeline> timelines_;
    unsigned long long serial_;
};

template <class Owner>
class LayoutDeclaration::Builder {
public:
    template <class T>
    Builder& member(const char* name, T* Owner::*field, LayoutNodeKind kind = LayoutKindOf<T>::value) {
        static_assert(std::is_base_of<Object, T>::value, "layout members are engine objects");
        decl_.members_.push_back(Member{name, kind, binder<T>(field), std::string()});
        return *this;
    }
    template <class T>
    Builder& member(const char* name, RefPtr<T> Owner::*field, LayoutNodeKind kind = LayoutKindOf<T>::value) {
        decl_.members_.push_back(Member{name, kind, binder<T>(field), std::string()});
        return *this;
    }
    // Handlers are member functions of the owner's class (or of a class it
    // derives from): a handler of any other class does not compile.
    Builder& menuHandler(const char* name, void (Owner::*fn)(Object*)) {
        decl_.handlers_.push_back(Handler{name, false, static_cast<ObjectHandler>(fn), nullptr});
        return *this;
    }
    Builder& controlHandler(const char* name, void (Owner::*fn)(Object*, unsigned int)) {
        decl_.handlers_.push_back(Handler{name, true, nullptr, static_cast<ControlHandler>(fn)});
        return *this;
    }
    // Names the handler of the member declared last (its item or button in a
    // declared layout; for a menu, an item inside it).
    Builder& on(const char* handlerName) {
        if (!decl_.members_.empty()) decl_.members_.back().handler = handlerName;
        return *this;
    }
    // Gives the member declared last a content size in a declared layout (a
    // list area, a cell's background); layouts read from files keep their own.
    Builder& size(float width, float height) {
        if (!decl_.members_.empty()) decl_.members_.back().size = Size(width, height);
        return *this;
    }
    // A timeline of the declared layout.
    Builder& timeline(const char* name, float duration, const char* next = "", bool autoPlay = false) {
        decl_.timelines_.push_back(LayoutTimeline{name, duration, next ? next : "", autoPlay});
        return *this;
    }
    LayoutDeclaration build() { return decl_; }

private:
    // Stores a node of kind T into the owner's field (a plain or a retaining pointer).
    template <class T, class Field>
    static std::function<bool(Object*, Node*)> binder(Field Owner::*field) {
        return [field](Object* owner, Node* node) {
            Owner* o = layoutCast<Owner>(owner);
            T* typed = layoutCast<T>(node);
            if (!o || !typed) return false;
            o->*field = typed;
            return true;
        };
    }

    LayoutDeclaration decl_;
};

// Implemented by owners that declare their layout; the reader's declared-layout mode asks for it.
class LayoutDeclarationSource {
public:
    virtual ~LayoutDeclarationSource() = default;
    // The declaration of the layout being read (or, between readings, the owner's own).
    virtual const LayoutDeclaration* layoutDeclaration() const = 0;
    // Every declaration the owner reads layouts with: an owner that reads
    // several layouts (a list and, once per cell, its cell) names each, so that
    // callers that walk an owner's handlers see all of them. By default the one above.
    virtual std::vector<const LayoutDeclaration*> layoutDeclarations() const {
        const LayoutDeclaration* own = layoutDeclaration();
        return own ? std::vector<const LayoutDeclaration*>{own} : std::vector<const LayoutDeclaration*>{};
    }
};

// The usual declaration source: an owner whose one declaration is its class's
// static `declaration()` derives from DeclaredLayout<Itself> and writes no
// forwarder of its own.
//
//     class QX_LayerX : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerX> {
//     public:
//         static const kite::LayoutDeclaration& declaration();
//     };
template <class Owner>
class DeclaredLayout : public LayoutDeclarationSource {
public:
    const LayoutDeclaration* layoutDeclaration() const override { return &Owner::declaration(); }
};

}  // namespace kite

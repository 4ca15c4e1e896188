#include "kite/layout/LayoutReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/layout/LayoutXml.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/ColorLayer.h"
#include "kite/services/FileSystem.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"
#include "kite/ui/TableView.h"

namespace kite {

namespace {
bool g_declaredMode = false;
const int kMaxNesting = 8;
const int kMaxDepth = 256;

SpriteFrame* frameNamed(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!f) log("LayoutReader: no sprite frame named %s", name.c_str());
    return f;
}

// Where a layout file name resolves through the search paths ("" when no file
// is there), remembered while the file system's generation stays the same: a
// search path or the resource root set, a file written or removed, or a patch
// moved into place starts the lookups afresh. Windows read the same few layouts
// again and again, most of them (declared layouts) found on no path at all.
class LayoutFileLookups {
public:
    std::string resolve(const std::string& file) {
        const unsigned long long generation = FileSystem::filesGeneration();  // before the lookup it stands for
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (generation != generation_) {
                paths_.clear();
                generation_ = generation;
            }
            auto it = paths_.find(file);
            if (it != paths_.end()) return it->second;
        }
        std::string path = FileSystem::getInstance()->fullPathForFilename(file);
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation == generation_) {
            if (paths_.size() >= kMostNames) paths_.clear();
            paths_.emplace(file, path);
        }
        return path;
    }
    void forget(const std::string& file) {
        std::lock_guard<std::mutex> lock(mutex_);
        paths_.erase(file);
    }

private:
    static constexpr size_t kMostNames = 4096;
    std::mutex mutex_;
    unsigned long long generation_ = 0;
    std::unordered_map<std::string, std::string> paths_;
};

LayoutFileLookups& fileLookups() {
    static LayoutFileLookups* lookups = new LayoutFileLookups();  // reads may come during exit
    return *lookups;
}

// The members a model names (nested layouts not looked into), to size the record once.
size_t memberCount(const LayoutNodeDesc& d, int depth) {
    if (depth > kMaxDepth) return 0;
    size_t n = d.memberName.empty() ? 0 : 1;
    for (const LayoutNodeDesc& c : d.children) n += memberCount(c, depth + 1);
    return n;
}

// What the reader asks of a node depends on its class alone: found once per
// class by dynamic casts, then looked up by the class's type_info.
struct NodeFacts {
    LayoutNodeKind kind = LayoutNodeKind::Node;
    bool textLabel = false;
    bool ttfLabel = false;
    bool scrollView = false;
    bool menuItem = false;
    bool controlButton = false;
    bool loadListener = false;
};

LayoutNodeKind kindByCasts(const Node* n) {
    if (dynamic_cast<const EditBox*>(n)) return LayoutNodeKind::EditBox;
    if (dynamic_cast<const ScrollView*>(n)) return LayoutNodeKind::ScrollView;
    if (dynamic_cast<const ControlButton*>(n)) return LayoutNodeKind::ControlButton;
    if (dynamic_cast<const Menu*>(n)) return LayoutNodeKind::Menu;
    if (dynamic_cast<const MenuItem*>(n)) return LayoutNodeKind::MenuItem;
    if (dynamic_cast<const TtfLabel*>(n)) return LayoutNodeKind::TtfLabel;
    if (dynamic_cast<const CharMapLabel*>(n)) return LayoutNodeKind::CharMapLabel;
    if (dynamic_cast<const NineSliceSprite*>(n)) return LayoutNodeKind::NineSliceSprite;
    if (dynamic_cast<const Sprite*>(n)) return LayoutNodeKind::Sprite;
    if (dynamic_cast<const ColorLayer*>(n)) return LayoutNodeKind::ColorLayer;
    if (dynamic_cast<const Layer*>(n)) return LayoutNodeKind::Layer;
    return LayoutNodeKind::Node;
}

const NodeFacts& factsOf(const Node* n) {
    // Main thread only, as the reader. Keyed by the type_info object: a class
    // seen through two of them simply has two entries.
    static std::unordered_map<const std::type_info*, NodeFacts> known;
    static const std::type_info* lastType = nullptr;  // a node is asked several things in a row
    static const NodeFacts* lastFacts = nullptr;
    const std::type_info* type = &typeid(*n);
    if (type == lastType) return *lastFacts;
    auto it = known.find(type);
    if (it != known.end()) {
        lastType = type;
        lastFacts = &it->second;
        return it->second;
    }
    NodeFacts f;
    f.kind = kindByCasts(n);
    f.textLabel = dynamic_cast<const TextLabel*>(n) != nullptr;
    f.ttfLabel = dynamic_cast<const TtfLabel*>(n) != nullptr;
    f.scrollView = dynamic_cast<const ScrollView*>(n) != nullptr;
    f.menuItem = dynamic_cast<const MenuItem*>(n) != nullptr;
    f.controlButton = dynamic_cast<const ControlButton*>(n) != nullptr;
    f.loadListener = dynamic_cast<const LayoutLoadListener*>(n) != nullptr;
    lastType = type;
    lastFacts = &known.emplace(type, f).first->second;
    return *lastFacts;
}

TextLabel* asTextLabel(Node* n) {
    const NodeFacts& f = factsOf(n);
    if (!f.textLabel) return nullptr;
    if (f.ttfLabel) return static_cast<TtfLabel*>(n);
    return dynamic_cast<TextLabel*>(n);
}
TtfLabel* asTtfLabel(Node* n) { return factsOf(n).ttfLabel ? static_cast<TtfLabel*>(n) : nullptr; }
ScrollView* asScrollView(Node* n) { return factsOf(n).scrollView ? static_cast<ScrollView*>(n) : nullptr; }
MenuItem* asMenuItem(Node* n) { return factsOf(n).menuItem ? static_cast<MenuItem*>(n) : nullptr; }
ControlButton* asControlButton(Node* n) { return factsOf(n).controlButton ? static_cast<ControlButton*>(n) : nullptr; }
LayoutLoadListener* asLoadListener(Node* n) {
    return factsOf(n).loadListener ? dynamic_cast<LayoutLoadListener*>(n) : nullptr;
}

// A hook interface of an owner. Where the interface sits in an object depends
// on the object's class alone (no class here has a virtual base), so the
// cross cast is made once per class and then is the same address offset;
// builds with checks compare it with the cast every time.
template <class Hook>
Hook* hookOf(Object* target) {
    if (!target) return nullptr;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> known;  // main thread only, as the reader
    const std::type_info* type = &typeid(*target);
    auto it = known.find(type);
    if (it == known.end()) {
        Hook* hook = dynamic_cast<Hook*>(target);
        const std::ptrdiff_t offset =
            hook ? reinterpret_cast<const char*>(hook) - reinterpret_cast<const char*>(target) : kNone;
        it = known.emplace(type, offset).first;
    }
    Hook* hook = it->second == kNone
                     ? nullptr
                     : reinterpret_cast<Hook*>(reinterpret_cast<char*>(target) + it->second);
#ifndef NDEBUG
    logAssert(hook == dynamic_cast<Hook*>(target), "LayoutReader: a hook interface moved within its class");
#endif
    return hook;
}

}  // namespace

LayoutReader* LayoutReader::create(LayoutLoaderLibrary* library, LayoutMemberAssigner* assigner,
                                   LayoutHandlerResolver* resolver, LayoutLoadListener* listener) {
    LayoutReader* r = new LayoutReader();
    r->library_ = library ? library : LayoutLoaderLibrary::shared();
    r->assigner_ = assigner;
    r->resolver_ = resolver;
    r->listener_ = listener;
    r->autorelease();
    return r;
}

void LayoutReader::setDeclaredLayoutMode(bool on) {
    Singletons::registerReset("kite.LayoutReader.declaredMode", [] { g_declaredMode = false; });
    g_declaredMode = on;
}

bool LayoutReader::isDeclaredLayoutMode() { return g_declaredMode; }

LayoutNodeKind LayoutReader::kindOfNode(const Node* n) {
    if (!n) return LayoutNodeKind::Node;
    return factsOf(n).kind;
}

std::shared_ptr<const LayoutDocument> LayoutReader::findModel(const std::string& name, std::string* resolvedName,
                                                              bool* fileFound) {
    *fileFound = false;
    std::string resolved;
    if (std::shared_ptr<const LayoutDocument> d = LayoutRegistry::getInstance()->findShared(name, &resolved)) {
        if (resolvedName) *resolvedName = resolved;
        return d;
    }
    const std::string file = LayoutRegistry::layoutFileName(name);
    if (resolvedName) *resolvedName = file;
    std::string path = fileLookups().resolve(file);
    std::vector<unsigned char> bytes;
    if (!path.empty() && !FileSystem::readFile(path, bytes)) {
        // Gone since it was found (not through the file system's own calls): look again.
        fileLookups().forget(file);
        path = fileLookups().resolve(file);
        if (!path.empty() && !FileSystem::readFile(path, bytes)) {
            *fileFound = true;
            return nullptr;
        }
    }
    if (path.empty()) return nullptr;
    *fileFound = true;
    if (resolvedName) *resolvedName = path;
    auto doc = std::make_shared<LayoutDocument>();
    if (!LayoutXml::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), file, doc.get())) return nullptr;
    return doc;
}

bool LayoutReader::findDocument(const std::string& name, LayoutDocument* out, std::string* resolvedName) {
    bool fileFound = false;
    std::shared_ptr<const LayoutDocument> d = findModel(name, resolvedName, &fileFound);
    if (!d) return false;
    *out = *d;
    return true;
}

std::shared_ptr<const LayoutDocument> LayoutReader::loadDocument(const std::string& name, Object* owner,
                                                                 std::string* resolved) {
    bool fileFound = false;
    if (std::shared_ptr<const LayoutDocument> d = findModel(name, resolved, &fileFound)) return d;
    // A file that exists but does not parse has been logged; it is not replaced by a declaration.
    if (fileFound) return nullptr;
    // Found nowhere: `resolved` holds the file name now.
    if (g_declaredMode) {
        if (const LayoutDeclarationSource* src = owner ? hooksOf(owner).source : nullptr) {
            if (const LayoutDeclaration* decl = src->layoutDeclaration()) return LayoutRegistry::getInstance()->declaredModel(*decl);
        }
    }
    log("LayoutReader: layout %s not found", resolved->c_str());
    return nullptr;
}

Node* LayoutReader::readNodeGraphFromFile(const char* name, Object* owner) {
    return readNodeGraphFromFile(name, owner, Size());
}

Node* LayoutReader::readNodeGraphFromFile(const char* name, Object* owner, const Size& parentSize) {
    if (!name || !*name) {
        log("LayoutReader: no layout name given");
        return nullptr;
    }
    std::string resolved;
    hooks_[0] = TargetHooks();
    hooks_[1] = TargetHooks();
    std::shared_ptr<const LayoutDocument> doc = loadDocument(name, owner, &resolved);
    if (!doc) return nullptr;
    return readTop(*doc, owner, resolved, parentSize);
}

Node* LayoutReader::readNodeGraphFromDocument(const LayoutDocument& doc, Object* owner, const std::string& name) {
    hooks_[0] = TargetHooks();
    hooks_[1] = TargetHooks();
    return readTop(doc, owner, name, Size());
}

Node* LayoutReader::readTop(const LayoutDocument& doc, Object* owner, const std::string& name,
                            const Size& parentSize) {
    RefPtr<LayoutReader> hold(this);
    owner_ = WeakRef<Object>(owner);
    members_.clear();
    members_.reserve(memberCount(doc.root, 0) + 1);
    menuHandlers_.clear();
    controlHandlers_.clear();
    fileStack_.assign(1, name);
    timelines_ = TimelineManager::create();
    for (const LayoutTimeline& t : doc.timelines) timelines_->addSequence(t);

    RefPtr<Node> root = build(doc.root, nullptr, 0);
    if (!root) return nullptr;
    if (!doc.root.contentSize && (parentSize.width > 0 || parentSize.height > 0)) root->setContentSize(parentSize);
    timelines_->setRootNode(root.get());
    root->setUserObject(timelines_.get());

    if (listener_) listener_->onNodeLoaded(root.get(), this);
    if (LayoutLoadListener* l = asLoadListener(root.get()))
        if (l != listener_ && doc.root.className.empty()) l->onNodeLoaded(root.get(), this);
    const std::string autoPlay = timelines_->autoPlaySequenceName();
    if (!autoPlay.empty()) timelines_->runSequence(autoPlay.c_str());
    root->retain();
    root->autorelease();
    return root.get();
}

const LayoutReader::TargetHooks& LayoutReader::hooksOf(Object* target) {
    // The owner and the document root stay the same objects for a whole read.
    for (TargetHooks& h : hooks_)
        if (h.target == target) return h;
    TargetHooks& h = hooks_[0].target == nullptr ? hooks_[0] : hooks_[1];
    h.target = target;
    h.assigner = hookOf<LayoutMemberAssigner>(target);
    h.resolver = hookOf<LayoutHandlerResolver>(target);
    h.source = hookOf<const LayoutDeclarationSource>(target);
    return h;
}

Object* LayoutReader::targetFor(LayoutMemberTarget t, Node* root) const {
    if (t == LayoutMemberTarget::Owner) return owner_.get();
    if (t == LayoutMemberTarget::DocumentRoot) return root;
    return nullptr;
}

Node* LayoutReader::makeNode(const LayoutNodeDesc& d, int depth) {
    if (!d.className.empty() && d.kind != LayoutNodeKind::NestedLayout) {
        if (library_->hasLoader(d.className)) {
            if (Node* n = library_->createNode(d.className)) return n;
            log("LayoutReader: %s: the loader of class %s made nothing, made as %s", fileStack_.back().c_str(),
                d.className.c_str(), layoutNodeKindName(d.kind));
        } else {
                log("LayoutReader: %s: no loader for class %s, made as %s", fileStack_.back().c_str(),
                d.className.c_str(), layoutNodeKindName(d.kind));
        }
    }
    // The text only labels are made with (no copy for every other node).
    static const std::string kNoText;
    const std::string& text = d.text ? *d.text : kNoText;
    switch (d.kind) {
        case LayoutNodeKind::Node: return Node::create();
        case LayoutNodeKind::Layer: return Layer::create();
        case LayoutNodeKind::ColorLayer: {
            const Color3B c = d.color.value_or(Color3B::white());
            const Size s = d.contentSize.value_or(Size());
            return ColorLayer::create(Color4B(c.r, c.g, c.b, d.opacity.value_or(255)), s.width, s.height);
        }
        case LayoutNodeKind::Sprite: {
            SpriteFrame* f = d.frameName ? frameNamed(*d.frameName) : nullptr;
            return f ? Sprite::createWithSpriteFrame(f) : Sprite::create();
        }
        case LayoutNodeKind::NineSliceSprite: {
            SpriteFrame* f = d.frameName ? frameNamed(*d.frameName) : nullptr;
            return f ? NineSliceSprite::createWithSpriteFrame(f) : NineSliceSprite::create();
        }
        case LayoutNodeKind::TtfLabel:
            return TtfLabel::create(text.c_str(), d.fontName.value_or("Helvetica").c_str(), d.fontSize.value_or(24),
                                    d.dimensions.value_or(Size()), TextHAlign(d.hAlign.value_or(0)),
                                    TextVAlign(d.vAlign.value_or(0)));
        case LayoutNodeKind::CharMapLabel: {
            const Size g = d.glyphSize.value_or(Size(16, 16));
            return CharMapLabel::create(text.c_str(), d.charMapFile.value_or("").c_str(), int(g.width), int(g.height),
                                        d.firstChar.value_or('0'));
        }
        case LayoutNodeKind::Menu: {
            Menu* m = Menu::create();
            if (m) m->setPosition(0, 0);  // in a layout, the place the layout gives
            return m;
        }
        case LayoutNodeKind::MenuItem: {
            SpriteMenuItem* item = SpriteMenuItem::create();
            if (!item) return nullptr;
            if (d.frameName)
                if (SpriteFrame* f = frameNamed(*d.frameName)) item->setNormalSpriteFrame(f);
            if (d.selectedFrameName)
                if (SpriteFrame* f = frameNamed(*d.selectedFrameName)) item->setSelectedSpriteFrame(f);
            if (d.disabledFrameName)
                if (SpriteFrame* f = frameNamed(*d.disabledFrameName)) item->setDisabledSpriteFrame(f);
            return item;
        }
        case LayoutNodeKind::ControlButton: {
            ControlButton* b = ControlButton::create();
            if (!b) return nullptr;
            for (const auto& t : d.titles) b->setTitleForState(t.second.c_str(), t.first);
            if (d.text) b->setTitleForState(d.text->c_str(), ControlState::Normal);
            if (d.frameName) b->setBackgroundFrameNameForState(*d.frameName, ControlState::Normal);
            return b;
        }
        case LayoutNodeKind::ScrollView: {
            const Size view = d.viewSize.value_or(d.contentSize.value_or(Size()));
            ScrollView* v = ScrollView::create(view);
            if (v && d.direction) v->setDirection(ScrollDirection(*d.direction));
            return v;
        }
        case LayoutNodeKind::EditBox: {
            EditBox* e = EditBox::create(d.contentSize.value_or(Size()));
            if (!e) return nullptr;
            if (d.placeholder) e->setPlaceHolder(d.placeholder->c_str());
            if (d.maxLength) e->setMaxLength(*d.maxLength);
            if (d.fontName || d.fontSize) e->setFont(d.fontName.value_or("Helvetica").c_str(), d.fontSize.value_or(24));
            if (d.text) e->setText(d.text->c_str());
            return e;
        }
        case LayoutNodeKind::NestedLayout: {
            // A nested layout that cannot be read leaves an empty node in its place.
            if (d.nestedFile.empty()) {
                log("LayoutReader: %s: a nested layout without a file", fileStack_.back().c_str());
                return Node::create();
            }
            std::string resolved;
            std::shared_ptr<const LayoutDocument> nested = loadDocument(d.nestedFile, owner_.get(), &resolved);
            if (!nested) return Node::create();
            if (int(fileStack_.size()) > kMaxNesting ||
                std::find(fileStack_.begin(), fileStack_.end(), resolved) != fileStack_.end()) {
                log("LayoutReader: %s: nested layout %s includes itself or nests too deep", fileStack_.back().c_str(),
                    resolved.c_str());
                return Node::create();
            }
            fileStack_.push_back(resolved);
            RefPtr<Node> n = build(nested->root, nullptr, depth + 1);
            fileStack_.pop_back();
            if (!n) return Node::create();
            n->retain();
            n->autorelease();
            return n.get();
        }
    }
    return Node::create();
}

void LayoutReader::applyProperties(const LayoutNodeDesc& d, Node* n) {
    if (d.tag) n->setTag(*d.tag);
    if (d.anchor) n->setAnchor(*d.anchor);
    if (d.ignoreAnchor) n->setIgnoresAnchorForPosition(*d.ignoreAnchor);
    if (d.position) n->setPosition(*d.position);
    TextLabel* label = asTextLabel(n);
    if (d.contentSize && !label) n->setContentSize(*d.contentSize);  // labels measure themselves
    if (d.scaleX) n->setScaleX(*d.scaleX);
    if (d.scaleY) n->setScaleY(*d.scaleY);
    if (d.visible) n->setVisible(*d.visible);
    if (d.color) n->setColor(*d.color);
    if (d.opacity) n->setOpacity(*d.opacity);
    if (d.kind == LayoutNodeKind::NestedLayout) return;
    if (label && d.text) label->setString(d.text->c_str());
    if (TtfLabel* t = asTtfLabel(n)) {
        if (d.fontName) t->setFontName(d.fontName->c_str());
        if (d.fontSize) t->setFontSize(*d.fontSize);
        if (d.dimensions) t->setDimensions(*d.dimensions);
        if (d.hAlign) t->setHorizontalAlignment(TextHAlign(*d.hAlign));
        if (d.vAlign) t->setVerticalAlignment(TextVAlign(*d.vAlign));
    }
}

void LayoutReader::bindMember(const LayoutNodeDesc& d, Node* n, Node* root) {
    if (d.memberName.empty() || d.memberTarget == LayoutMemberTarget::None) return;
    n->setLayoutMember(d.memberName);
    Object* target = targetFor(d.memberTarget, root);
    bool bound = false;
    if (target) {
        const char* name = d.memberName.c_str();
        const TargetHooks& hooks = hooksOf(target);
        LayoutMemberAssigner* own = hooks.assigner;
        if (own) bound = own->onAssignMember(target, name, n);
        if (!bound && assigner_ && assigner_ != own) bound = assigner_->onAssignMember(target, name, n);
        if (!bound)
            if (const LayoutDeclarationSource* src = hooks.source)
                if (const LayoutDeclaration* decl = src->layoutDeclaration()) bound = decl->bindMember(target, name, n);
        if (!bound)
            logAssert(false, "LayoutReader: member \"%s\" of %s binds to nothing", name, fileStack_.front().c_str());
    }
    members_.push_back(MemberRecord{d.memberName, kindOfNode(n), bound});
}

void LayoutReader::resolveHandler(const LayoutNodeDesc& d, Node* n, Node* root) {
    if (d.handlerName.empty()) return;
    n->setLayoutHandler(d.handlerName);
    Object* target = targetFor(d.handlerTarget, root);
    const char* name = d.handlerName.c_str();
    LayoutHandlerResolver* own = target ? hooksOf(target).resolver : nullptr;
    const LayoutDeclarationSource* src = target ? hooksOf(target).source : nullptr;
    const LayoutDeclaration* decl = src ? src->layoutDeclaration() : nullptr;
    if (MenuItem* item = asMenuItem(n)) {
        menuHandlers_.push_back(d.handlerName);
        if (!target) return;
        ObjectHandler h = own ? own->onResolveMenuHandler(target, name) : nullptr;
        if (!h && resolver_ && resolver_ != own) h = resolver_->onResolveMenuHandler(target, name);
        if (!h && decl) h = decl->menuHandler(name);
        if (h)
            item->setTarget(target, h);
        else
            log("LayoutReader: menu handler \"%s\" of %s not resolved", name, fileStack_.front().c_str());
    } else if (ControlButton* b = asControlButton(n)) {
        controlHandlers_.push_back(d.handlerName);
        if (!target) return;
        ControlHandler h = own ? own->onResolveControlHandler(target, name) : nullptr;
        if (!h && resolver_ && resolver_ != own) h = resolver_->onResolveControlHandler(target, name);
        if (!h && decl) h = decl->controlHandler(name);
        if (h)
            b->addTargetWithActionForControlEvents(target, h, d.controlEvents);
        else
            log("LayoutReader: control handler \"%s\" of %s not resolved", name, fileStack_.front().c_str());
    } else {
        log("LayoutReader: %s: handler \"%s\" on a node that is neither a menu item nor a button",
            fileStack_.front().c_str(), name);
    }
}

RefPtr<Node> LayoutReader::build(const LayoutNodeDesc& d, Node* root, int depth) {
    if (depth > kMaxDepth) {
        log("LayoutReader: %s: nodes nested too deep, the rest is left out", fileStack_.front().c_str());
        return nullptr;
    }
    RefPtr<Node> n(makeNode(d, depth));
    if (!n) {
        log("LayoutReader: %s: a %s could not be made, left out", fileStack_.front().c_str(),
            layoutNodeKindName(d.kind));
        return nullptr;
    }
    if (!root) root = n.get();
    applyProperties(d, n.get());
    if (d.kind != LayoutNodeKind::NestedLayout) {
        bindMember(d, n.get(), root);
        resolveHandler(d, n.get(), root);
    } else {
        bindMember(d, n.get(), root);
    }
    for (const auto& p : d.customProperties) {
        if (p.first == "soundFile")
            n->setSoundFile(p.second);
        else
            log("LayoutReader: %s: custom property \"%s\" ignored", fileStack_.front().c_str(), p.first.c_str());
    }
    if (d.kind != LayoutNodeKind::NestedLayout) {
        // A scroll view's children go into its container: they scroll, and they
        // make the content size when the layout gives none.
        ScrollView* scroll = asScrollView(n.get());
        Node* into = scroll && scroll->container() ? scroll->container() : n.get();
        for (const LayoutNodeDesc& c : d.children) {
            const RefPtr<Node> child = build(c, root, depth + 1);
            if (!child) continue;
            if (c.z)
                into->addChild(child.get(), *c.z);
            else
                into->addChild(child.get());
        }
        if (scroll && into != n.get() && !d.contentSize && !into->children().empty()) {
            Size extent;
            for (const Node* child : into->children()) {
                const Rect box = child->boundingBox();
                extent.width = std::max(extent.width, box.maxX());
                extent.height = std::max(extent.height, box.maxY());
            }
            scroll->setContentSize(extent);
        }
    }
    if (!d.className.empty() && n.get() != root)
        if (LayoutLoadListener* l = asLoadListener(n.get())) l->onNodeLoaded(n.get(), this);
    if (!d.className.empty() && n.get() == root && d.kind != LayoutNodeKind::NestedLayout)
        if (LayoutLoadListener* l = asLoadListener(n.get()))
            if (l != listener_) l->onNodeLoaded(n.get(), this);
    return n;
}

}  // namespace kite

#include "kite/layout/LayoutReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The facts of a node made as its kind: its class is the kind's own.
NodeFacts factsOfKind(LayoutNodeKind kind) {
    NodeFacts f;
    f.kind = kind;
    switch (kind) {
        case LayoutNodeKind::TtfLabel:
            f.textLabel = true;
            f.ttfLabel = true;
            break;
        case LayoutNodeKind::CharMapLabel: f.textLabel = true; break;
        case LayoutNodeKind::MenuItem: f.menuItem = true; break;
        case LayoutNodeKind::ControlButton: f.controlButton = true; break;
        case LayoutNodeKind::ScrollView: f.scrollView = true; break;
        default: break;
    }
    return f;
}

const NodeFacts& kindFacts(LayoutNodeKind kind) {
    static const NodeFacts all[] = {
        factsOfKind(LayoutNodeKind::Node),         factsOfKind(LayoutNodeKind::Layer),
        factsOfKind(LayoutNodeKind::ColorLayer),   factsOfKind(LayoutNodeKind::Sprite),
        factsOfKind(LayoutNodeKind::NineSliceSprite), factsOfKind(LayoutNodeKind::TtfLabel),
        factsOfKind(LayoutNodeKind::CharMapLabel), factsOfKind(LayoutNodeKind::Menu),
        factsOfKind(LayoutNodeKind::MenuItem),     factsOfKind(LayoutNodeKind::ControlButton),
        factsOfKind(LayoutNodeKind::ScrollView),   factsOfKind(LayoutNodeKind::EditBox),
        factsOfKind(LayoutNodeKind::NestedLayout),
    };
    return all[static_cast<size_t>(kind)];
}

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
    static const std::type_info* lastType = nullptr;  // windows read their layouts class by class
    static std::ptrdiff_t lastOffset = kNone;
    const std::type_info* type = &typeid(*target);
    if (type != lastType) {
        auto it = known.find(type);
        if (it == known.end()) {
            Hook* hook = dynamic_cast<Hook*>(target);
            const std::ptrdiff_t offset =
                hook ? reinterpret_cast<const char*>(hook) - reinterpret_cast<const char*>(target) : kNone;
            it = known.emplace(type, offset).first;
        }
        lastType = type;
        lastOffset = it->second;
    }
    Hook* hook = lastOffset == kNone ? nullptr : reinterpret_cast<Hook*>(reinterpret_cast<char*>(target) + lastOffset);
#ifndef NDEBUG
    logAssert(hook == dynamic_cast<Hook*>(target), "LayoutReader: a hook interface moved within its class");
#endif
    return hook;
}

}  // namespace

// ---- What a read of a kept model finds once

// One description of a model in the order a read meets it.
struct LayoutReader::Step {
    size_t subtree = 1;        // this description and all under it
    const std::string* member = nullptr;   // the names, as nodes keep them (Node::layoutName)
    const std::string* handler = nullptr;
    int declaredMember = -1;   // the owner declaration's member of its name (-1: none)
    bool handlerFound = false; // the owner declaration has a handler of its name (of the node's own sort)
    ObjectHandler menu = nullptr;
    ControlHandler control = nullptr;
};

struct LayoutReader::Plan {
    std::vector<Step> steps;
    size_t members = 0;
};

namespace {

struct PlanKey {
    const LayoutDocument* doc;
    const LayoutDeclaration* declaration;
    bool operator==(const PlanKey& o) const { return doc == o.doc && declaration == o.declaration; }
};
struct PlanKeyHash {
    size_t operator()(const PlanKey& k) const {
        return std::hash<const void*>()(k.doc) * 31 + std::hash<const void*>()(k.declaration);
    }
};

// Where a layout name resolved to a kept model (registered, or a declaration's),
// while the files, the search paths, the registered models and the mode stay.
struct KeptLookup {
    std::string name;
    unsigned long long files = 0, registry = 0;
    bool declaredMode = false;
    const LayoutDeclaration* declaration = nullptr;  // the owner's, when the model is its declaration's
    std::shared_ptr<const LayoutDocument> doc;
    const std::string* resolved = nullptr;  // kept for the run (Node::layoutName)
};

constexpr size_t kMostKept = 4096;

}  // namespace

// Main thread only, as the reader; emptied with the singletons.
struct LayoutReader::Caches {
    struct KeptPlan {
        std::weak_ptr<const LayoutDocument> doc;  // the plan is the doc's while this still leads to it
        std::shared_ptr<const Plan> plan;
    };
    std::unordered_map<PlanKey, KeptPlan, PlanKeyHash> plans;
    // The plans of the last few reads, their models held: asked first, by address.
    struct Recent {
        std::shared_ptr<const LayoutDocument> doc;
        const LayoutDeclaration* declaration = nullptr;
        std::shared_ptr<const Plan> plan;
    };
    static constexpr size_t kRecent = 8;
    Recent recent[kRecent];
    size_t nextRecent = 0;
    std::unordered_map<const char*, KeptLookup> lookups;  // by the name's address, its text checked
    std::vector<RefPtr<LayoutReader>> spare;               // readers for readLayout()
};

LayoutReader::Caches& LayoutReader::caches() {
    static Caches* all = [] {
        Singletons::registerReset("kite.LayoutReader.caches", [] {
            Caches& c = caches();
            c.plans.clear();
            c.lookups.clear();
            c.spare.clear();
            for (Caches::Recent& r : c.recent) r = Caches::Recent();
        });
        return new Caches();  // reads may come during exit
    }();
    return *all;
}

void LayoutReader::planSteps(const LayoutNodeDesc& d, const LayoutDeclaration* declaration, std::vector<Step>* out,
                             int depth) {
    const size_t at = out->size();
    out->emplace_back();
    if (depth > kMaxDepth) return;  // the read leaves it out
    (*out)[at].member = Node::layoutName(d.memberName);
    (*out)[at].handler = Node::layoutName(d.handlerName);
    if (declaration) {
        Step& step = (*out)[at];
        if (!d.memberName.empty() && d.memberTarget == LayoutMemberTarget::Owner) {
            const auto& members = declaration->members();
            for (size_t i = 0; i < members.size(); ++i) {
                if (members[i].name == d.memberName) {
                    step.declaredMember = static_cast<int>(i);
                    break;
                }
            }
        }
        if (!d.handlerName.empty() && d.handlerTarget == LayoutMemberTarget::Owner) {
            step.menu = declaration->menuHandler(d.handlerName.c_str());
            step.control = declaration->controlHandler(d.handlerName.c_str());
            step.handlerFound = true;
        }
    }
    if (d.kind != LayoutNodeKind::NestedLayout)
        for (const LayoutNodeDesc& c : d.children) planSteps(c, declaration, out, depth + 1);
    (*out)[at].subtree = out->size() - at;
}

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

Node* LayoutReader::readLayout(const char* name, Object* owner) {
    Caches& c = caches();
    RefPtr<LayoutReader> reader;
    if (!c.spare.empty()) {
        reader = std::move(c.spare.back());
        c.spare.pop_back();
        reader->library_ = LayoutLoaderLibrary::shared();
    } else {
        reader = RefPtr<LayoutReader>::adopt(new LayoutReader());
        reader->library_ = LayoutLoaderLibrary::shared();
        reader->keepRoot_ = false;  // nobody asks it for the last read's manager
    }
    Node* root = reader->readNodeGraphFromFile(name, owner);
    reader->forgetRead();
    if (c.spare.size() < 8 && reader->retainCount() == 1) c.spare.push_back(std::move(reader));
    return root;
}

void LayoutReader::forgetRead() {
    owner_.reset();
    reading_ = nullptr;
    timelines_.reset();
    root_.reset();
    met_.clear();
    menuMet_.clear();
    controlMet_.clear();
    members_.clear();
    menuHandlers_.clear();
    controlHandlers_.clear();
    namesMade_ = true;
    hooks_[0] = TargetHooks();
    hooks_[1] = TargetHooks();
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

TimelineManager* LayoutReader::timelineManager() const {
    if (!timelines_) {
        // The layout had no timelines: an empty manager for its root, made now that it is asked for.
        Node* root = root_.get();
        if (!root) return nullptr;
        timelines_ = TimelineManager::create();
        timelines_->setRootNode(root);
        root->setUserObject(timelines_.get());
    }
    return timelines_.get();
}

const std::vector<LayoutReader::MemberRecord>& LayoutReader::memberRecords() const {
    if (!namesMade_) {
        namesMade_ = true;
        members_.clear();
        members_.reserve(met_.size());
        for (const Met& m : met_) members_.push_back(MemberRecord{*m.name, m.kind, m.bound});
        menuHandlers_.clear();
        for (const std::string* h : menuMet_) menuHandlers_.push_back(*h);
        controlHandlers_.clear();
        for (const std::string* h : controlMet_) controlHandlers_.push_back(*h);
    }
    return members_;
}

const std::vector<std::string>& LayoutReader::menuHandlerNames() const {
    memberRecords();
    return menuHandlers_;
}

const std::vector<std::string>& LayoutReader::controlHandlerNames() const {
    memberRecords();
    return controlHandlers_;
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

std::shared_ptr<const LayoutDocument> LayoutReader::loadDocument(const char* name, Object* owner,
                                                                 const std::string** resolvedName, bool* kept) {
    *kept = false;
    const LayoutDeclaration* declaration = owner ? hooksOf(owner).declaration : nullptr;
    // Found before, and nothing that decides it changed since.
    Caches& c = caches();
    const unsigned long long files = FileSystem::filesGeneration();
    const unsigned long long registry = LayoutRegistry::generation();
    auto hit = c.lookups.find(name);
    if (hit != c.lookups.end()) {
        const KeptLookup& k = hit->second;
        if (k.files == files && k.registry == registry && k.declaredMode == g_declaredMode &&
            (k.declaration == nullptr || k.declaration == declaration) && std::strcmp(k.name.c_str(), name) == 0) {
            *resolvedName = k.resolved;
            *kept = true;
            return k.doc;
        }
    }
    bool fileFound = false;
    std::string found;
    std::string* resolved = &found;
    std::shared_ptr<const LayoutDocument> d = findModel(name, resolved, &fileFound);
    *resolvedName = Node::layoutName(found.empty() ? std::string(name) : found);
    const bool registered = d && !fileFound;
    // A file that exists but does not parse has been logged; it is not replaced by a declaration.
    if (!d && !fileFound && g_declaredMode && declaration) {
        // Found nowhere: `resolved` holds the file name now.
        d = LayoutRegistry::getInstance()->declaredModel(*declaration);
    }
    if (!d) {
        if (!fileFound) log("LayoutReader: layout %s not found", found.c_str());
        return nullptr;
    }
    if (fileFound) return d;  // read from its file each time, as the file may change
    // A registered model or a declaration's: the registry keeps it as it is.
    *kept = true;
    if (c.lookups.size() >= kMostKept) c.lookups.clear();
    KeptLookup& k = c.lookups[name];
    k.name = name;
    k.files = files;
    k.registry = registry;
    k.declaredMode = g_declaredMode;
    k.declaration = registered ? nullptr : declaration;
    k.doc = d;
    k.resolved = *resolvedName;
    return d;
}

std::shared_ptr<const LayoutReader::Plan> LayoutReader::planOf(const std::shared_ptr<const LayoutDocument>& doc,
                                                               Object* owner) {
    const LayoutDeclaration* declaration = owner ? hooksOf(owner).declaration : nullptr;
    Caches& c = caches();
    for (const Caches::Recent& r : c.recent)
        if (r.doc == doc && r.declaration == declaration) return r.plan;
    const PlanKey key{doc.get(), declaration};
    Caches::Recent& recent = c.recent[c.nextRecent];
    c.nextRecent = (c.nextRecent + 1) % Caches::kRecent;
    auto it = c.plans.find(key);
    if (it != c.plans.end() && it->second.doc.lock() == doc) {
        recent = Caches::Recent{doc, declaration, it->second.plan};
        return it->second.plan;
    }
    if (c.plans.size() >= kMostKept) c.plans.clear();  // reads under way hold their plans
    auto plan = std::make_shared<Plan>();
    planSteps(doc->root, declaration, &plan->steps, 0);
    plan->members = memberCount(doc->root, 0);
    Caches::KeptPlan& kept = c.plans[key];
    kept.doc = doc;
    kept.plan = plan;
    recent = Caches::Recent{doc, declaration, plan};
    return plan;
}

Node* LayoutReader::readNodeGraphFromFile(const char* name, Object* owner) {
    return readNodeGraphFromFile(name, owner, Size());
}

Node* LayoutReader::readNodeGraphFromFile(const char* name, Object* owner, const Size& parentSize) {
    if (!name || !*name) {
        log("LayoutReader: no layout name given");
        return nullptr;
    }
    const std::string* resolved = nullptr;
    hooks_[0] = TargetHooks();
    hooks_[1] = TargetHooks();
    bool kept = false;
    std::shared_ptr<const LayoutDocument> doc = loadDocument(name, owner, &resolved, &kept);
    if (!doc) return nullptr;
    const std::shared_ptr<const Plan> plan = kept ? planOf(doc, owner) : nullptr;
    return readTop(*doc, plan.get(), owner, resolved, parentSize);
}

Node* LayoutReader::readNodeGraphFromDocument(const LayoutDocument& doc, Object* owner, const std::string& name) {
    hooks_[0] = TargetHooks();
    hooks_[1] = TargetHooks();
    return readTop(doc, nullptr, owner, Node::layoutName(name.empty() ? std::string("(model)") : name), Size());
}

Node* LayoutReader::readTop(const LayoutDocument& doc, const Plan* plan, Object* owner, const std::string* name,
                            const Size& parentSize) {
    RefPtr<LayoutReader> hold(this);
    // Held for the read (a hook may let go of it); a reader of the caller's also keeps a weak handle of it.
    RefPtr<Object> holdOwner(owner);
    reading_ = owner;
    if (keepRoot_) owner_ = WeakRef<Object>(owner);
    met_.clear();
    met_.reserve(plan ? plan->members : memberCount(doc.root, 0));
    menuMet_.clear();
    controlMet_.clear();
    namesMade_ = false;
    fileStack_.assign(1, name);
    timelines_.reset();
    root_.reset();
    if (!doc.timelines.empty()) {
        timelines_ = TimelineManager::create();
        for (const LayoutTimeline& t : doc.timelines) timelines_->addSequence(t);
    }

    RefPtr<Node> root(build(doc.root, plan ? plan->steps.data() : nullptr, nullptr, 0));
    if (!root) {
        reading_ = nullptr;
        return nullptr;
    }
    if (!doc.root.contentSize && (parentSize.width > 0 || parentSize.height > 0)) root->setContentSize(parentSize);
    if (timelines_) {
        timelines_->setRootNode(root.get());
        root->setUserObject(timelines_.get());
    } else if (keepRoot_) {
        root_ = WeakRef<Node>(root.get());
    }

    if (listener_) listener_->onNodeLoaded(root.get(), this);
    // A root made as its kind is an engine class, never a listener; a nested layout's root may be one.
    if (doc.root.className.empty() && doc.root.kind == LayoutNodeKind::NestedLayout)
        if (LayoutLoadListener* l = asLoadListener(root.get()))
            if (l != listener_) l->onNodeLoaded(root.get(), this);
    if (timelines_) {
        const std::string autoPlay = timelines_->autoPlaySequenceName();
        if (!autoPlay.empty()) timelines_->runSequence(autoPlay.c_str());
    }
    reading_ = nullptr;
    return root.get();  // autoreleased as it was made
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
    h.declaration = h.source ? h.source->layoutDeclaration() : nullptr;
    return h;
}

Object* LayoutReader::targetFor(LayoutMemberTarget t, Node* root) const {
    if (t == LayoutMemberTarget::Owner) return reading_;
    if (t == LayoutMemberTarget::DocumentRoot) return root;
    return nullptr;
}

Node* LayoutReader::makeNode(const LayoutNodeDesc& d, int depth, bool* byKind) {
    *byKind = false;
    if (!d.className.empty() && d.kind != LayoutNodeKind::NestedLayout) {
        if (library_->hasLoader(d.className)) {
            if (Node* n = library_->createNode(d.className)) return n;
            log("LayoutReader: %s: the loader of class %s made nothing, made as %s", fileStack_.back()->c_str(),
                d.className.c_str(), layoutNodeKindName(d.kind));
        } else {
                log("LayoutReader: %s: no loader for class %s, made as %s", fileStack_.back()->c_str(),
                d.className.c_str(), layoutNodeKindName(d.kind));
        }
    }
    // The text only labels are made with (no copy for every other node).
    static const std::string kNoText;
    const std::string& text = d.text ? *d.text : kNoText;
    *byKind = d.kind != LayoutNodeKind::NestedLayout;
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
            return TtfLabel::create(text.c_str(), d.fontName ? d.fontName->c_str() : "Helvetica", d.fontSize.value_or(24),
                                    d.dimensions.value_or(Size()), TextHAlign(d.hAlign.value_or(0)),
                                    TextVAlign(d.vAlign.value_or(0)));
        case LayoutNodeKind::CharMapLabel: {
            const Size g = d.glyphSize.value_or(Size(16, 16));
            return CharMapLabel::create(text.c_str(), d.charMapFile ? d.charMapFile->c_str() : "", int(g.width), int(g.height),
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
            if (d.fontName || d.fontSize) e->setFont(d.fontName ? d.fontName->c_str() : "Helvetica", d.fontSize.value_or(24));
            if (d.text) e->setText(d.text->c_str());
            return e;
        }
        case LayoutNodeKind::NestedLayout: {
            // A nested layout that cannot be read leaves an empty node in its place.
            if (d.nestedFile.empty()) {
                log("LayoutReader: %s: a nested layout without a file", fileStack_.back()->c_str());
                *byKind = true;
                return Node::create();
            }
            const std::string* resolved = nullptr;
            bool kept = false;
            std::shared_ptr<const LayoutDocument> nested = loadDocument(d.nestedFile.c_str(), reading_, &resolved, &kept);
            if (!nested) {
                *byKind = true;
                return Node::create();
            }
            if (int(fileStack_.size()) > kMaxNesting ||
                std::find(fileStack_.begin(), fileStack_.end(), resolved) != fileStack_.end()) {
                log("LayoutReader: %s: nested layout %s includes itself or nests too deep", fileStack_.back()->c_str(),
                    resolved->c_str());
                *byKind = true;
                return Node::create();
            }
            const std::shared_ptr<const Plan> plan = kept ? planOf(nested, reading_) : nullptr;
            fileStack_.push_back(resolved);
            Node* n = build(nested->root, plan ? plan->steps.data() : nullptr, nullptr, depth + 1);
            fileStack_.pop_back();
            if (!n) {
                *byKind = true;
                return Node::create();
            }
            return n;
        }
    }
    *byKind = true;
    return Node::create();
}

void LayoutReader::applyProperties(const LayoutNodeDesc& d, Node* n, bool label, bool ttf, bool byKind) {
    if (d.tag) n->setTag(*d.tag);
    if (d.anchor) n->setAnchor(*d.anchor);
    if (d.ignoreAnchor) n->setIgnoresAnchorForPosition(*d.ignoreAnchor);
    if (d.position) n->setPosition(*d.position);
    if (d.contentSize && !label) n->setContentSize(*d.contentSize);  // labels measure themselves
    if (d.scaleX) n->setScaleX(*d.scaleX);
    if (d.scaleY) n->setScaleY(*d.scaleY);
    if (d.visible) n->setVisible(*d.visible);
    if (d.color) n->setColor(*d.color);
    if (d.opacity) n->setOpacity(*d.opacity);
    // A label made as its kind was made with its text, font, size and alignment.
    if (d.kind == LayoutNodeKind::NestedLayout || byKind) return;
    if (label && d.text) {
        TextLabel* text = ttf ? static_cast<TtfLabel*>(n) : dynamic_cast<TextLabel*>(n);
        if (text) text->setString(d.text->c_str());
    }
    if (ttf) {
        TtfLabel* t = static_cast<TtfLabel*>(n);
        if (d.fontName) t->setFontName(d.fontName->c_str());
        if (d.fontSize) t->setFontSize(*d.fontSize);
        if (d.dimensions) t->setDimensions(*d.dimensions);
        if (d.hAlign) t->setHorizontalAlignment(TextHAlign(*d.hAlign));
        if (d.vAlign) t->setVerticalAlignment(TextVAlign(*d.vAlign));
    }
}

void LayoutReader::bindMember(const LayoutNodeDesc& d, const Step* step, Node* n, Node* root, LayoutNodeKind kind) {
    if (d.memberName.empty() || d.memberTarget == LayoutMemberTarget::None) return;
    const std::string* kept = step ? step->member : Node::layoutName(d.memberName);
    n->setLayoutMember(kept);
    Object* target = targetFor(d.memberTarget, root);
    bool bound = false;
    if (target) {
        const char* name = d.memberName.c_str();
        const TargetHooks& hooks = hooksOf(target);
        LayoutMemberAssigner* own = hooks.assigner;
        if (own) bound = own->onAssignMember(target, name, n);
        if (!bound && assigner_ && assigner_ != own) bound = assigner_->onAssignMember(target, name, n);
        if (!bound) {
            const LayoutDeclaration* decl = hooks.declaration;
            if (decl && step && d.memberTarget == LayoutMemberTarget::Owner) {
                // The plan was made for the owner's declaration: its member of this name, found once.
                if (step->declaredMember >= 0) bound = decl->members()[static_cast<size_t>(step->declaredMember)].bind(target, n);
            } else if (decl) {
                bound = decl->bindMember(target, name, n);
            }
        }
        if (!bound)
            logAssert(false, "LayoutReader: member \"%s\" of %s binds to nothing", name, fileStack_.front()->c_str());
    }
    Met& met = met_.emplace_back();  // filled in place (no record put together beside it and copied)
    met.name = kept;
    met.kind = kind;
    met.bound = bound;
    namesMade_ = false;
}

void LayoutReader::resolveHandler(const LayoutNodeDesc& d, const Step* step, Node* n, Node* root, bool menuItem,
                                  bool button) {
    if (d.handlerName.empty()) return;
    const std::string* kept = step ? step->handler : Node::layoutName(d.handlerName);
    n->setLayoutHandler(kept);
    Object* target = targetFor(d.handlerTarget, root);
    const char* name = d.handlerName.c_str();
    const TargetHooks* hooks = target ? &hooksOf(target) : nullptr;
    LayoutHandlerResolver* own = hooks ? hooks->resolver : nullptr;
    const LayoutDeclaration* decl = hooks ? hooks->declaration : nullptr;
    // The plan's handlers are the owner's declaration's, found once by name.
    const bool planned = step && step->handlerFound && decl && d.handlerTarget == LayoutMemberTarget::Owner;
    if (menuItem) {
        MenuItem* item = static_cast<MenuItem*>(n);
        menuMet_.push_back(kept);
        namesMade_ = false;
        if (!target) return;
        ObjectHandler h = own ? own->onResolveMenuHandler(target, name) : nullptr;
        if (!h && resolver_ && resolver_ != own) h = resolver_->onResolveMenuHandler(target, name);
        if (!h && decl) h = planned ? step->menu : decl->menuHandler(name);
        if (h)
            item->setTarget(target, h);
        else
            log("LayoutReader: menu handler \"%s\" of %s not resolved", name, fileStack_.front()->c_str());
    } else if (button) {
        ControlButton* b = static_cast<ControlButton*>(n);
        controlMet_.push_back(kept);
        namesMade_ = false;
        if (!target) return;
        ControlHandler h = own ? own->onResolveControlHandler(target, name) : nullptr;
        if (!h && resolver_ && resolver_ != own) h = resolver_->onResolveControlHandler(target, name);
        if (!h && decl) h = planned ? step->control : decl->controlHandler(name);
        if (h)
            b->addTargetWithActionForControlEvents(target, h, d.controlEvents);
        else
            log("LayoutReader: control handler \"%s\" of %s not resolved", name, fileStack_.front()->c_str());
    } else {
        log("LayoutReader: %s: handler \"%s\" on a node that is neither a menu item nor a button",
            fileStack_.front()->c_str(), name);
    }
}

Node* LayoutReader::build(const LayoutNodeDesc& d, const Step* step, Node* root, int depth) {
    if (depth > kMaxDepth) {
        log("LayoutReader: %s: nodes nested too deep, the rest is left out", fileStack_.front()->c_str());
        return nullptr;
    }
    bool byKind = false;
    // Made autoreleased: the pool holds it (and its children their parent) for the whole read.
    Node* const n = makeNode(d, depth, &byKind);
    if (!n) {
        log("LayoutReader: %s: a %s could not be made, left out", fileStack_.front()->c_str(),
            layoutNodeKindName(d.kind));
        return nullptr;
    }
    if (!root) root = n;
    // A node made as its kind is of the kind's own class: its facts follow from the kind.
    const NodeFacts& facts = byKind ? kindFacts(d.kind) : factsOf(n);
    applyProperties(d, n, facts.textLabel, facts.ttfLabel, byKind);
    if (d.kind != LayoutNodeKind::NestedLayout) {
        bindMember(d, step, n, root, facts.kind);
        resolveHandler(d, step, n, root, facts.menuItem, facts.controlButton);
    } else {
        bindMember(d, step, n, root, facts.kind);
    }
    for (const auto& p : d.customProperties) {
        if (p.first == "soundFile")
            n->setSoundFile(p.second);
        else
            log("LayoutReader: %s: custom property \"%s\" ignored", fileStack_.front()->c_str(), p.first.c_str());
    }
    if (d.kind != LayoutNodeKind::NestedLayout) {
        // A scroll view's children go into its container: they scroll, and they
        // make the content size when the layout gives none.
        ScrollView* scroll = facts.scrollView ? static_cast<ScrollView*>(n) : nullptr;
        Node* into = scroll && scroll->container() ? scroll->container() : n;
        const Step* childStep = step ? step + 1 : nullptr;
        for (const LayoutNodeDesc& c : d.children) {
            Node* child = build(c, childStep, root, depth + 1);
            if (childStep) childStep += childStep->subtree;
            if (!child) continue;
            if (c.z)
                into->addChild(child, *c.z);
            else
                into->addChild(child);
        }
        if (scroll && into != n && !d.contentSize && !into->children().empty()) {
            Size extent;
            for (const Node* child : into->children()) {
                const Rect box = child->boundingBox();
                extent.width = std::max(extent.width, box.maxX());
                extent.height = std::max(extent.height, box.maxY());
            }
            scroll->setContentSize(extent);
        }
    }
    if (!d.className.empty() && facts.loadListener) {
        LayoutLoadListener* l = dynamic_cast<LayoutLoadListener*>(n);
        if (n != root)
            l->onNodeLoaded(n, this);
        else if (d.kind != LayoutNodeKind::NestedLayout && l != listener_)
            l->onNodeLoaded(n, this);
    }
    return n;
}

}  // namespace kite

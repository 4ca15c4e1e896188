// The layout reader: turns a layout into nodes, binding named members and
// handlers to an owner.
//
// Finding a layout by name (the name rule of LayoutRegistry: ".ccbi" appended
// unless present, then the search paths):
//   1. a model registered in memory (LayoutRegistry);
//   2. a file of the project's XML form (LayoutXml), resolved through the
//      search paths; a file that does not parse fails the read;
//   3. in declared-layout mode only (off by default; the host program and the
//      smoke tests switch it on), the owner's declaration (LayoutDeclaration).
//   Found nowhere: null and the log line "LayoutReader: layout <name> not found".
//   Where a file name resolved (or that it resolved nowhere) is remembered
//   until FileSystem::filesGeneration() changes.
//
// Reading, node by node: the node is made (by the loader library for a class
// name, else by its kind), its properties are set, its member is bound, its
// handler resolved, its custom properties applied ("soundFile" calls
// setSoundFile), then its children are read and added (with their z), and a
// node of a custom class that is a LayoutLoadListener is told it is loaded. At
// the end the reader's listener (and the root, when it listens) hear of the
// root, and the layout's auto-play sequence starts.
//
// Members: for a member of the owner (or of the document root), the target's
// own LayoutMemberAssigner is asked first, then the reader's assigner, then the
// target's declaration table; when none binds it the assertion log gets
// "LayoutReader: member \"<name>\" of <file> binds to nothing" and the read
// goes on. Without an owner, owner members bind nothing, silently. Handlers go
// the same way through LayoutHandlerResolver and the declaration; an
// unresolved handler leaves the item or button without one.
//
// Binding works again on every read with the same owner. A read of a layout
// with timelines makes a timeline manager holding its sequences (the root
// keeps it as its user object; timelineManager(), retain it to keep it beyond
// the reader); for a layout without any, timelineManager() makes an empty one
// for the root when asked, and a read that nobody asks makes none.
//
// What a read of a registered or declared model asks of each node is found
// once per model and owner declaration and kept with the model: the node
// facts of its kind, the member and handler names, the index of each member
// and the handler of each name in the owner's declaration (the owner's own
// hooks are still asked first, on every read). Where a name resolved is kept
// too, until the files, the search paths, the registered models or the mode
// change. readLayout() reads with one of a few readers kept for the purpose,
// for callers that keep nothing of the reader but the root.
//
// A nested layout node reads its file with the same owner, in its place, with
// the nested node's own properties on top; a nested layout's timelines are not
// played. A nested layout that cannot
// be found or read, nests deeper than 8 or includes itself leaves an empty node
// in its place (logged). Once a layout is found, the read never fails half-way
// (members already bound never point at nodes that were thrown away): a custom
// class whose factory makes nothing is made as its kind, and a node that cannot
// be made at all is left out, each with a log line.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/LayoutLoaderLibrary.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/TimelineManager.h"

namespace kite {

class Node;

class LayoutReader : public Object {
public:
    static LayoutReader* create(LayoutLoaderLibrary* library = nullptr, LayoutMemberAssigner* assigner = nullptr,
                                LayoutHandlerResolver* resolver = nullptr, LayoutLoadListener* listener = nullptr);

    // The root of the layout (autoreleased), or null when it cannot be found or read.
    Node* readNodeGraphFromFile(const char* name, Object* owner = nullptr);
    // A root without a content size of its own takes the parent size.
    Node* readNodeGraphFromFile(const char* name, Object* owner, const Size& parentSize);
    // Reads a model held by the caller (a cached layout).
    Node* readNodeGraphFromDocument(const LayoutDocument& doc, Object* owner, const std::string& name = "(model)");
    // The root of the layout (autoreleased) or null, read by a reader kept for such reads.
    static Node* readLayout(const char* name, Object* owner = nullptr);

    // The last read's (made now, empty, for a layout read without timelines).
    TimelineManager* timelineManager() const;
    Object* owner() const { return owner_.get(); }
    LayoutLoaderLibrary* library() const { return library_.get(); }

    // What the last read met, for tools: every member name with the kind of its
    // node, and every menu and control handler name.
    struct MemberRecord {
        std::string name;
        LayoutNodeKind kind;
        bool bound;
    };
    const std::vector<MemberRecord>& memberRecords() const;
    const std::vector<std::string>& menuHandlerNames() const;
    const std::vector<std::string>& controlHandlerNames() const;

    static void setDeclaredLayoutMode(bool on);
    static bool isDeclaredLayoutMode();
    // The kind of a node from the fixed list (a plain node when none fits).
    static LayoutNodeKind kindOfNode(const Node* node);
    // Finds a layout by name as read does (without the declaration step); false when absent or invalid.
    static bool findDocument(const std::string& name, LayoutDocument* out, std::string* resolvedName);

private:
    struct Plan;
    struct Step;
    struct Caches;
    static Caches& caches();
    static void planSteps(const LayoutNodeDesc& d, const LayoutDeclaration* declaration, std::vector<Step>* out,
                          int depth);
    // What a binding target is, found once per read (dynamic casts cost).
    struct TargetHooks {
        Object* target = nullptr;
        LayoutMemberAssigner* assigner = nullptr;
        LayoutHandlerResolver* resolver = nullptr;
        const LayoutDeclarationSource* source = nullptr;
        const LayoutDeclaration* declaration = nullptr;  // the source's, for the read under way
    };
    const TargetHooks& hooksOf(Object* target);

    // The model of a layout name: registered, a file, or (declared-layout mode)
    // the owner's declaration's model; null when found nowhere or unreadable.
    // `kept` tells whether the model is one the registry keeps (never changed).
    // `resolved` gets the name it resolved to, as Node::layoutName keeps it.
    std::shared_ptr<const LayoutDocument> loadDocument(const char* name, Object* owner, const std::string** resolved,
                                                       bool* kept);
    // The registered model or the file of a name; `fileFound` tells whether a file exists.
    static std::shared_ptr<const LayoutDocument> findModel(const std::string& name, std::string* resolved,
                                                           bool* fileFound);
    Node* readTop(const LayoutDocument& doc, const Plan* plan, Object* owner, const std::string* name,
                  const Size& parentSize);
    // The plan of a model the registry keeps, for the owner's declaration.
    std::shared_ptr<const Plan> planOf(const std::shared_ptr<const LayoutDocument>& doc, Object* owner);
    // The node and all under it, autoreleased (null when left out).
    // `step` (may be null) is what the plan found of this description.
    Node* build(const LayoutNodeDesc& d, const Step* step, Node* root, int depth);
    // The node, and whether it was made as its kind (its class is the kind's own).
    Node* makeNode(const LayoutNodeDesc& d, int depth, bool* byKind);
    void applyProperties(const LayoutNodeDesc& d, Node* n, bool label, bool ttf, bool byKind);
    void bindMember(const LayoutNodeDesc& d, const Step* step, Node* n, Node* root, LayoutNodeKind kind);
    void resolveHandler(const LayoutNodeDesc& d, const Step* step, Node* n, Node* root, bool menuItem, bool button);
    Object* targetFor(LayoutMemberTarget t, Node* root) const;
    // Forgets what a read held (the owner, the root, the manager), keeping the room.
    void forgetRead();

    RefPtr<LayoutLoaderLibrary> library_;
    // Not Objects: set by the caller for the reads it makes (it outlives them).
    LayoutMemberAssigner* assigner_ = nullptr;
    LayoutHandlerResolver* resolver_ = nullptr;
    LayoutLoadListener* listener_ = nullptr;
    WeakRef<Object> owner_;  // the owner of the last read (a reader of the caller's); null once it died
    Object* reading_ = nullptr;  // the owner of the read under way, held by its caller; null between reads
    mutable RefPtr<TimelineManager> timelines_;
    // The last read's root, for a manager made when asked (kept by reads through a reader of the caller's).
    WeakRef<Node> root_;
    bool keepRoot_ = true;
    std::vector<const std::string*> fileStack_;  // kept for the run (Node::layoutName)
    // The names met, as nodes keep them (Node::layoutName: kept for the run).
    struct Met {
        const std::string* name;
        LayoutNodeKind kind;
        bool bound;
    };
    std::vector<Met> met_;
    std::vector<const std::string*> menuMet_, controlMet_;
    mutable std::vector<MemberRecord> members_;
    mutable std::vector<std::string> menuHandlers_;
    mutable std::vector<std::string> controlHandlers_;
    mutable bool namesMade_ = true;
    TargetHooks hooks_[2];  // the owner's and the document root's, for the read under way
};

}  // namespace kite

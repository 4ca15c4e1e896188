// Folder ui/devtools: the developers' tools (never made by the game itself).
//
// The layout-to-source generator of the developer tools.
//
// A CcbWindowResolver reads a layout with itself as owner and records what the
// layout binds: every member with the engine kind of its node, every menu
// handler name and every button handler name; it resolves nothing itself. A
// CcbWindowClass turns those records into the header and the source of a
// window class in the project's declared-table form (members and handlers in a
// LayoutDeclaration), each opening with a banner naming the file, the author
// and the date (month/day/year, local time of kite::Clock).
//
// Names become code and file names: a class, member or handler name that is
// not a C++ identifier is refused with a log line (a bad class name refuses the
// whole class, a bad member or handler name drops that entry). A name recorded
// twice is kept once. Files are written only into the folder given.
#pragma once

#include <string>
#include <vector>

#include "QX_ResWindow.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/LayoutModel.h"

class CcbProperty : public kite::Object {
public:
    explicit CcbProperty(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

class CcbAssignedMember : public CcbProperty {
public:
    CcbAssignedMember(std::string name, kite::LayoutNodeKind kind) : CcbProperty(std::move(name)), kind_(kind) {}
    kite::LayoutNodeKind getKind() const { return kind_; }

private:
    kite::LayoutNodeKind kind_;
};

class CcbMenuSelector : public CcbProperty {
public:
    using CcbProperty::CcbProperty;
};

class CcbControlSelector : public CcbProperty {
public:
    using CcbProperty::CcbProperty;
};

class CcbWindowResolver : public QX_ResWindow, public kite::LayoutHandlerResolver {
public:
    KITE_CREATE(CcbWindowResolver)
    // Reads the layout and records its bindings; false when it cannot be read.
    bool read(const char* layoutFile);

    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* name) override;
    kite::ControlHandler onResolveControlHandler(kite::Object* target, const char* name) override;

    const std::vector<kite::RefPtr<CcbAssignedMember>>& members() const { return members_; }
    const std::vector<kite::RefPtr<CcbMenuSelector>>& menuSelectors() const { return menus_; }
    const std::vector<kite::RefPtr<CcbControlSelector>>& controlSelectors() const { return controls_; }

private:
    std::vector<kite::RefPtr<CcbAssignedMember>> members_;
    std::vector<kite::RefPtr<CcbMenuSelector>> menus_;
    std::vector<kite::RefPtr<CcbControlSelector>> controls_;
};

class CcbWindowClass : public kite::Object {
public:
    CcbWindowClass(std::string className, std::string layoutFile)
        : className_(std::move(className)), layoutFile_(std::move(layoutFile)) {}

    static bool isIdentifier(const std::string& name);

    // Reads the layout through a resolver; false for a bad class name or an unreadable layout.
    bool resolve();
    std::string headerText(const std::string& author) const;
    std::string sourceText(const std::string& author) const;
    // Writes className.h and className.cpp into the folder; false (logged) on failure.
    bool write(const std::string& folder, const std::string& author) const;

    const std::string& getClassName() const { return className_; }
    const std::string& getLayoutFile() const { return layoutFile_; }
    const std::vector<kite::RefPtr<CcbAssignedMember>>& members() const { return members_; }
    const std::vector<std::string>& menuHandlers() const { return menus_; }
    const std::vector<std::string>& controlHandlers() const { return controls_; }

private:
    std::string banner(const std::string& file, const std::string& author) const;

    std::string className_;
    std::string layoutFile_;
    std::vector<kite::RefPtr<CcbAssignedMember>> members_;
    std::vector<std::string> menus_;
    std::vector<std::string> controls_;
};

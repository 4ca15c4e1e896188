// Folder pve/windows/world: the big world map and its station modes (crystal tower, trainer trove).
//
// The big world map (layout "res/station_layer_main.ccbi"): a vertical list of
// station banners, one per mode the role's level has opened, top first in the
// order 401, 403, 402, 404, 405, 408, 406, 409 (407 is no station). A type's
// need level comes from config/functions.xml (0 without an entry). Each row
// holds the entry dialog of that type's interface, tagged with the type; a
// type without an interface or entry leaves its row empty. A type's entry
// dialog is made once per map and kept: a reused row takes the one of its new
// type, which redraws from its data.
//
// Two values are kept for the whole run by every map: the last vertical offset
// (10000 at start) and the role level seen at the first opening. Leaving the
// map stores the offset; coming back at the same level, with no tutorial step
// naming a function, restores it when it is below 9000; after a level-up the
// list stays at the top. A tutorial step that names a station scrolls to its
// banner and moves the "tutorial" pointer onto it.
#pragma once

#include <utility>
#include <vector>

#include "CCFunctionWnd.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_LayerWorld : public QX_ResWindow,
                      public kite::TableViewDataSource,
                      public kite::DeclaredLayout<QX_LayerWorld> {
public:
    static constexpr const char* kLayout = "res/station_layer_main.ccbi";
    static constexpr int kHomeType = 301;
    static constexpr float kStartOffset = 10000.0f;
    static constexpr float kRestoreBelow = 9000.0f;

    // Null when the layout cannot be read.
    KITE_CREATE(QX_LayerWorld)
    QX_LayerWorld();
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    void onEnter() override;
    void onExit() override;
    void onResetWnd() override;

    void ready4Data();
    // Appends the type when the role's level has reached its need level.
    void pushValidateType(int type);
    // The type's place in the list (0 = top), -1 when absent.
    int functionIndex(int type) const;
    // Scrolls the type's banner into view and puts the tutorial pointer on it; false when absent.
    bool bindTutorialPostion(int type);
    void onCloseClick(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    const std::vector<int>& getStationTypes() const { return types_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::Node* getTutorialNode() const { return tutorial_; }

private:
    // The entry dialog kept for a type (null while none was made).
    NSGameFunction::CCFunctionWnd* bannerOf(int type) const;

    std::vector<int> types_;
    std::vector<std::pair<int, kite::RefPtr<NSGameFunction::CCFunctionWnd>>> banners_;  // by type, made once
    kite::Size cellSize_;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* m_pContainer = nullptr;
    kite::Node* tutorial_ = nullptr;  // kept by the base as a tutorial member

    // Shared by every map for the run.
    static inline float lastOffset_ = kStartOffset;
    static inline int seenLevel_ = -1;  // -1: not opened yet
};

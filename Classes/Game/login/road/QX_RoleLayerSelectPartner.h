// The first-partner choice: three partners of "config/firstcard.xml" (the
// `typeid` of the elements at "petlist|pet"), one shown at a time with its
// timeline repeating and the background tinted. The index runs 0 to 2 (2
// after building); the view of an index: 0 partner 3, 1 partner 1, 2 partner 2.
// "onEnterClicked" hands the type id at the index to the role-creation window
// above; an index without a configured id sends nothing (log line).
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

namespace kite {
class MenuItem;
class Sprite;
}  // namespace kite

class QX_RoleLayerSelectPartner : public QX_ResWindow, public kite::DeclaredLayout<QX_RoleLayerSelectPartner> {
public:
    KITE_CREATE(QX_RoleLayerSelectPartner)
    bool init() override;

    static const kite::LayoutDeclaration& declaration();
    // Reads the layout and keeps its timeline manager.
    kite::Node* loadResource(const char* file) override;

    void showClose(bool show);
    void selectPartner1();
    void selectPartner2();
    void selectPartner3();
    void reset();
    void loadConfig();
    void runAnimation();
    // The end of the opening animation: the animation layer goes.
    void onAnimationEnd(kite::Node* animation);

    void onCloseClick(kite::Object* sender);
    void onLeftClicked(kite::Object* sender);
    void onRightClicked(kite::Object* sender);
    void onEnterClicked(kite::Object* sender, unsigned int events);

    int getIndex() const { return index_; }
    // The partner view shown now (1 to 3; 0 before any).
    int getShownPartner() const { return shown_; }
    const std::vector<unsigned short>& getTypeIds() const { return typeIds_; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

    // Every `typeid` at "petlist|pet" of "config/firstcard.xml", in file order
    // (ids that are not numbers of 16 bits are skipped with a log line).
    static std::vector<unsigned short> readFirstCards();
    // Chains each "choose<n>" timeline of the layout into itself, so the
    // partner (or pet) shown keeps playing its timeline; a null manager does nothing.
    static void repeatChoiceTimelines(kite::TimelineManager* timelines);
    // The road windows' layout read: the file with the window as owner of its members and handlers,
    // the reader's timeline manager kept in `timelines`; the root, or null (a null file reads nothing).
    static kite::Node* readWithTimelines(QX_ResWindow* window, const char* file,
                                         kite::RefPtr<kite::TimelineManager>& timelines);

    static constexpr const char* kLayout = "res/role_layer_choosepet.ccbi";
    static constexpr const char* kFirstCardFile = "config/firstcard.xml";

private:
    void show(int partner);

    int index_ = 2;
    int shown_ = 0;
    std::vector<unsigned short> typeIds_;
    kite::RefPtr<kite::TimelineManager> timelines_;

    kite::Sprite* m_pBackground = nullptr;
    kite::Node* m_pNodePartner1 = nullptr;
    kite::Node* m_pNodePartner2 = nullptr;
    kite::Node* m_pNodePartner3 = nullptr;
    kite::MenuItem* m_pMenuItemImageLeft = nullptr;
    kite::MenuItem* m_pMenuItemImageRight = nullptr;
    kite::Node* m_pNodeClose = nullptr;
};

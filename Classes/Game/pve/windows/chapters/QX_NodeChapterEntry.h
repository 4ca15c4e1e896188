// One chapter's entry on a chapter page (layout "res/pve_node_chapter.ccbi"):
// the chapter's icon (its disable icon and no stars while locked, else its
// activate icon and the page-entry stars), its name, and the current chapter
// highlighted (label colour (61, 234, 255) and the layout's "Default Timeline";
// others (186, 186, 186)). It accepts only a chapter interface; a touch enters
// the chapter (a locked one ignores it).
#pragma once

#include <string>

#include "CCFunctionWnd.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

namespace kite {
class Sprite;
class SpriteMenuItem;
class TtfLabel;
}  // namespace kite

class QX_ChapterInterface;

class QX_NodeChapterEntry : public NSGameFunction::CCFunctionWnd, public kite::DeclaredLayout<QX_NodeChapterEntry> {
public:
    static constexpr const char* kLayout = "res/pve_node_chapter.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";

    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    void setChapterIcon(const char* frameName);
    void setStar(int n);
    void activate(bool on);
    void onChapterClicked(kite::Object* sender);

    QX_ChapterInterface* chapter() const;
    kite::TtfLabel* getNameLabel() const { return ttf_chaptername; }
    int shownStars() const { return stars_; }
    const std::string& iconFrame() const { return iconFrame_; }
    kite::SpriteMenuItem* getIcon() const { return MenuIcon; }
    bool isActive() const { return active_; }

private:
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::SpriteMenuItem* MenuIcon = nullptr;
    kite::TtfLabel* ttf_chaptername = nullptr;
    kite::Sprite* sp_star1 = nullptr;
    kite::Sprite* sp_star2 = nullptr;
    kite::Sprite* sp_star3 = nullptr;
    std::string iconFrame_;
    int stars_ = 0;
    bool active_ = false;
};

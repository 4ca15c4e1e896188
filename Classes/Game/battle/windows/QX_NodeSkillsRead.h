// The must-kill banner shown before a pet's special skill (layout
// "res/battle_layer_mustkill.ccbi"): the pet's card and the skill name twice.
// It plays "Default Timeline"; when that ends it calls its callback (held
// weakly: a target that is gone is skipped) and removes itself.
#pragma once

#include <functional>
#include <string>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeSkillsRead : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeSkillsRead> {
public:
    KITE_CREATE(QX_NodeSkillsRead)
    static constexpr const char* kLayoutFile = "res/battle_layer_mustkill.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";

    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // The card of the pet's stage by rank and the skill name in both labels.
    void setCardTid(unsigned short typeId, int rank, const char* skillName);
    void setCallBack(kite::Object* target, kite::CallHandler selector);
    // Starts the timeline (added to the battle layer first).
    void play();
    void onTimelineEnd();
    void onExit() override;

    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    kite::TtfLabel* getName1() const { return m_pTTFName1; }
    kite::TtfLabel* getName2() const { return m_pTTFName2; }
    const std::string& getCardFile() const { return cardFile_; }

private:
    kite::Sprite* m_pSpriteCard1 = nullptr;
    kite::TtfLabel* m_pTTFName1 = nullptr;
    kite::TtfLabel* m_pTTFName2 = nullptr;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::WeakRef<kite::Object> target_;
    kite::CallHandler selector_ = nullptr;
    std::string cardFile_;
};

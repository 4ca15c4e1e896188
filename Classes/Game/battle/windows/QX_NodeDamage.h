// The floating number of one hit-point change (layout "res/eff_node_damage.ccbi",
// member "number"): "%d" for a loss, "+%d" for a gain, one sprite of
// "number.plist" a character ("c" critical loss, "m" loss, "p" gain, then the
// character; "-" is "m" and "+" is "p"), each 0.7 of the previous one's width
// after it, centred. A critical change plays "crit"; the node removes itself
// when its timeline ends.
#pragma once

#include <string>
#include <vector>

#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Node.h"


class QX_NodeDamage : public kite::Node, public kite::DeclaredLayout<QX_NodeDamage> {
public:
    using kite::Node::init;
    static constexpr const char* kLayoutFile = "res/eff_node_damage.ccbi";
    static constexpr const char* kFrames = "number.plist";
    static constexpr float kAdvance = 0.7f;

    static QX_NodeDamage* create(long long change, bool critical) {
        return kite::createAutoreleased<QX_NodeDamage>(change, critical);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(long long change, bool critical);

    // The frame names of the characters, left to right.
    static std::vector<std::string> frameNamesOf(long long change, bool critical);
    const std::vector<std::string>& getFrameNames() const { return frames_; }
    kite::Node* getHolder() const { return holder_; }
    kite::Node* getNumberNode() const { return number; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

private:
    void onTimelineEnd();

    kite::Node* number = nullptr;
    kite::Node* holder_ = nullptr;
    kite::RefPtr<kite::TimelineManager> timelines_;
    std::vector<std::string> frames_;
};

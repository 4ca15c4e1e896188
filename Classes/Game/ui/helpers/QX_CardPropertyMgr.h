// The card looks by star: the rows of config/battle_card_color.cb (its own
// scrambled sibling, so only the scrambled form reads) at "Property|item", in
// table order, and the glow beside the head of a card that broke through.
// Built on first use, destroyed by the loading scene, read again on the next
// use.
#pragma once

#include <vector>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_CardProperty;
namespace kite {
class Node;
}

class QX_CardPropertyMgr : public kite::Object, public kite::Singleton<QX_CardPropertyMgr> {
public:
    static constexpr const char* kTable = "config/battle_card_color.cb";
    static constexpr const char* kFrames = "global.plist";
    // The glows: the first is named without ".ccbi", so the layout reader looks up "...ccb.ccbi".
    static constexpr const char* kBreakthroughGlow = "res/eff_monsterheadside_0.ccb";
    static constexpr const char* kSaintGlow = "res/eff_monsterheadside_1.ccbi";

    // Reads the rows (replacing the list when the table reads) and adds the
    // frames of "global.plist" to the frame cache, read or not.
    void init();
    // The first row of the star, or null.
    QX_CardProperty* getCardPropertyByStar(int star) const;
    // Appends a row (the first of a star is the one found).
    void addCardProperty(QX_CardProperty* property);

    // The glow for a quality (autoreleased, tagged with the quality; the caller
    // adds it): none below 10, the breakthrough glow for 10 to 19, the saint
    // glow from 20; null when its layout cannot be read.
    static kite::Node* creatEffectByRank(int quality);

private:
    friend class kite::Singleton<QX_CardPropertyMgr>;
    QX_CardPropertyMgr();
    ~QX_CardPropertyMgr() override;

    std::vector<kite::RefPtr<QX_CardProperty>> rows_;
};

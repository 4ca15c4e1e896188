// One battle action template: the timeline the acting fighter plays, its move,
// the effect layouts it shows and the rare special effect that may interrupt
// the fight. Built from one "action" element of the action table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kite/base/Object.h"

struct _xmlNode;

class QX_Action : public kite::Object {
public:
    KITE_CREATE(QX_Action)
    bool init() { return true; }

    // Fixed templates the playback plays on its own.
    static constexpr int kHit8 = 8, kHit7 = 7, kStun = 6, kUnstun = 5, kDeath = 4, kRevival = 9, kNoNumber = 1;
    static constexpr int kStoryFirstId = 101;
    static constexpr float kNoMoveBelow = 0.00001f;
    // The longest names the table may give (longer ones are cut).
    static constexpr size_t kMaxName = 79;
    static constexpr size_t kMaxEffectName = 99;

    struct Effect {
        std::string name;  // layout under res ("" shows nothing)
        float startTime = 0;
        float time = 0;
        int type = 0;  // 0 own slot, 1 towards each target, 2 on each target, 3 other side, 4 own side
        std::string sound;
        int flipType = 0;
        int turnMove = 0;
    };
    struct SpecialEffect {
        std::string name;
        float time = 0;
        int rate = 0;  // percent
        std::string sound;
    };

    // A placeholder that holds only the id (story steps).
    static QX_Action* placeholder(unsigned char id);
    // From an "action" element; names that could leave the resource folders are dropped (logged).
    static QX_Action* fromElement(const _xmlNode* element);

    uint8_t getActionID() const { return id_; }
    const std::string& getActionName() const { return name_; }
    const std::string& getActionFlipName() const { return flipName_; }
    int getActionType() const { return type_; }
    float getActionTime() const { return actionTime_; }
    float getMoveTime() const { return moveTime_; }
    uint8_t getMoveType() const { return moveType_; }
    bool moves() const { return moveTime_ >= kNoMoveBelow; }
    const std::vector<Effect>& getEffects() const { return effects_; }
    const SpecialEffect* getSpecialEffect() const { return hasSpecial_ ? &special_ : nullptr; }
    bool isPlaceholder() const { return placeholder_; }

    // The timeline a fighter of that side plays.
    const std::string& timelineFor(bool enemy) const { return enemy && !flipName_.empty() ? flipName_ : name_; }

    // Test and tool setters.
    void setActionID(uint8_t id) { id_ = id; }
    void setActionName(const std::string& name) { name_ = name; }
    void setActionFlipName(const std::string& name) { flipName_ = name; }
    void setActionType(int type) { type_ = type; }
    void setActionTime(float t) { actionTime_ = t; }
    void setMoveTime(float t) { moveTime_ = t; }
    void setMoveType(uint8_t type) { moveType_ = type; }
    void addEffect(const Effect& e) { effects_.push_back(e); }
    void setSpecialEffect(const SpecialEffect& s) {
        special_ = s;
        hasSpecial_ = true;
    }

    // A table name as kept: cut to `limit` characters; "" (logged) when it is
    // absolute or holds a ".." step.
    static std::string safeName(const std::string& name, size_t limit, const char* what);

private:
    uint8_t id_ = 0;
    std::string name_;
    std::string flipName_;
    int type_ = 0;
    float actionTime_ = 0;
    float moveTime_ = 0;
    uint8_t moveType_ = 0;
    std::vector<Effect> effects_;
    SpecialEffect special_;
    bool hasSpecial_ = false;
    bool placeholder_ = false;
};

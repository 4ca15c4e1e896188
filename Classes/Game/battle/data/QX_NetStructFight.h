// Folder battle/data: the battle's configuration, action table and fight records.
//
// The one reader of the fight record every mode receives, of the reward block
// of a paying fight and of the chapter battle's reply (10207). A plain object,
// usually a local of the reply handler; the chapter battle builds it with the
// context its result window compares against.
//
// The reader never reads past what the buffer holds and never sizes anything
// by a count from the wire: a list ends at the first entry that is not there
// whole (logged), and nothing after a cut is read (an unread result is 0).
//
// The chapter battle's scene is made by the battle windows: the reader asks
// for it through chapterBattleScene and pushes what it answers.
#pragma once

#include <cstdint>
#include <string>

#include "QX_Hook.h"
#include "p_reward.h"
#include "recvfight.h"

class QX_MsgBuffer;
namespace kite {
class Scene;
}  // namespace kite

class QX_NetStructFight {
public:
    static constexpr unsigned short kChallengeReply = 10207;
    static constexpr int kChapterFightType = 1;
    static constexpr int kPopupTag = 654321;

    // A new autoreleased scene of the chapter battle that plays the record, with
    // its reward block, stage level, background and whether it is the player's
    // first failure; null when none can be built. The battle windows install it.
    static QX_Hook<kite::Scene*(recvfight* record, p_reward* block, unsigned short dungeonLevel,
                                const char* background, bool firstFailure)>
        chapterBattleScene;

    // The previous level and experience from the role record; no boss tag.
    QX_NetStructFight();
    QX_NetStructFight(int level, long long experience, const char* tag, int energy, int discoveryTimes,
                      int bestScore, unsigned short dungeonLevel);

    // A new record read from the cursor on (the caller holds it; autoreleased).
    recvfight* recvfight_request(QX_MsgBuffer* buffer);
    // Fighters, actions and the result byte into `record`; false when the record was cut.
    bool structDatas(QX_MsgBuffer* buffer, recvfight* record);
    // A new block (autoreleased): empty when the present flag is unread or 0 or less.
    static p_reward* recvfight_reward(QX_MsgBuffer* buffer);
    // The block's body without the present flag (the sweep and raid replies carry several); false when cut.
    static bool recvfight_reward_body(QX_MsgBuffer* buffer, p_reward* block);
    // One u8 into the block's stars; the block back.
    static p_reward* recvfight_sore(QX_MsgBuffer* buffer, p_reward* block);
    // The whole body of 10207: pushes the chapter battle for code 1 and answers
    // its block; shows the refusal of the other codes and answers null.
    p_reward* recvbattle_challenge(QX_MsgBuffer* buffer, const char* background, unsigned char* code);

    // The six boss-slot characters the record gets: the tag's first six, padded with "0".
    std::string bossTag() const;
    bool hasTag() const { return hasTag_; }
    int getPreviousLevel() const { return level_; }
    long long getPreviousExperience() const { return experience_; }
    int getPreviousEnergy() const { return energy_; }
    int getPreviousDiscoveryTimes() const { return discoveryTimes_; }
    int getPreviousBestScore() const { return bestScore_; }
    unsigned short getDungeonLevel() const { return dungeonLevel_; }

    // The energy shortage of a chapter battle: the refill items, else the purchase or the recharge box.
    static void offerEnergy();

private:
    int level_ = 0;
    long long experience_ = 0;
    std::string tag_;
    bool hasTag_ = false;
    int energy_ = 0;
    int discoveryTimes_ = 0;
    int bestScore_ = 0;
    unsigned short dungeonLevel_ = 0;
};

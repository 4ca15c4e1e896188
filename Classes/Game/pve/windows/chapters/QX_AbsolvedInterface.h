// Folder pve/windows/chapters: the chapter pages and windows, stage cells, sweep, rank board and rewards.
//
// The feature interface of the chapter battles (function type 303).
//
// It fetches the player's chapter progress while the loading scene runs
// (10201, reply 10202), keeps the set of chapters cleared with three stars,
// remembers the difficulty and page last shown and holds the chapter rank list
// (10217, reply 10218). It registers 10202, 10204 and 10218 when it is built;
// a 10204 belongs to the chapter interface that asked for it and is ignored
// here.
//
// Reply 10218 also answers the trainer trove's own 10217, whose payload is
// exactly six bytes ({u16, u32}); a rank reply is three bytes and 17 or more per
// row, never six, so a six-byte 10218 is left to the trove.
//
// Unlock rules (the only locks the client applies): a chapter of a type is open
// when its id is at most the chapter id of the type's progress, complete when
// below it; a stage is fightable when its id is at most the progress's dungeon
// id. A type without progress is locked. Page entries show 0 stars when locked,
// 3 when the chapter is in the perfect set, 2 when complete, else 1.
#pragma once

#include <set>
#include <vector>

#include "CCFunctionWnd.h"
#include "QX_ChapterProgress.h"
#include "QX_ChapterRankData.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_AbsolvedInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_AbsolvedInterface> {
public:
    static constexpr int kFunctionType = 303;
    static constexpr const char* kName = "QX_AbsolvedInterface";
    static constexpr QX_RequestIds kAbsolvedInfo{10201, 10202};
    static constexpr QX_RequestIds kBattleInfo{10203, 10204};
    static constexpr QX_RequestIds kBattleChallenge{10206, 10207};
    static constexpr QX_RequestIds kBattleRank{10217, 10218};
    static constexpr unsigned int kRankInterval = 10;  // seconds of server time
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr unsigned int kTroveReplySize = 6;

    QX_AbsolvedInterface();

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The chapter page window (QX_LayerAbsolvedPage); null when it cannot be built.
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    virtual int getCurrentType() const { return currentType_; }
    virtual void setCurrentType(int type) { currentType_ = type; }
    virtual int getCurrentPage() const { return currentPage_; }
    virtual void setCurrentPage(int page) { currentPage_ = page; }

    // ---- Requests
    static bool sendbattle_progress();
    static bool sendbattle_info(unsigned char type, unsigned short chapterId);
    static bool sendbattle_challenge(unsigned char type, unsigned short dungeonId);
    // 10217 {1, 1, 50} behind the waiting layer, at most once per 10 s of server
    // time (the first always); whether it went out.
    bool sendbattle_rank();

    // ---- Replies
    // Progress replaced, perfect chapters added, then resetCurrentPageId.
    void recvbattle_progress(QX_MsgBuffer* buffer);
    void recvbattle_rank(QX_MsgBuffer* buffer);
    void recvbattle_info(QX_MsgBuffer*) {}
    void recvbattle_challenge(QX_MsgBuffer*) {}

    // ---- Progress
    QX_ChapterProgress* getChapterProgressByType(int type) const;
    bool isDungeonPerfect(unsigned short chapterId) const { return perfect_.count(chapterId) != 0; }
    void addPerfectDungeonID(unsigned short chapterId) { perfect_.insert(chapterId); }
    const std::set<unsigned short>& getPerfectChapters() const { return perfect_; }
    // The current page becomes the page holding the current type's progress chapter.
    void resetCurrentPageId();
    // Whether the stage lies below the normal difficulty's progress.
    bool hasPassed(unsigned short dungeonId) const;
    const std::vector<kite::RefPtr<QX_ChapterProgress>>& getProgressList() const { return progress_; }
    const std::vector<kite::RefPtr<QX_ChapterRankData>>& getRankList() const { return ranks_; }

    bool isChapterOpen(int type, int chapterId) const;
    bool isChapterComplete(int type, int chapterId) const;
    bool isDungeonFightable(int type, unsigned short dungeonId) const;
    // The stars of a chapter's entry on a page (0 to 3).
    int getPageEntryStar(int type, int chapterId) const;

private:
    std::vector<kite::RefPtr<QX_ChapterProgress>> progress_;
    std::set<unsigned short> perfect_;
    int currentType_ = 1;
    int currentPage_ = 0;
    std::vector<kite::RefPtr<QX_ChapterRankData>> ranks_;
    bool rankSent_ = false;
    unsigned int rankSentAt_ = 0;
    QX_ReplyRegistration replies_{this, &QX_AbsolvedInterface::onMsgRecv, {10202, 10204, 10218}};
};

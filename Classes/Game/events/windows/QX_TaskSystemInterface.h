// The feature interface of tasks (function type 208).
//
// It keeps the player's three task lists (1 main, 2 daily, 3 achievements),
// asked for while the loading scene runs (20103, reply 20104) and kept up to
// date by the server's change pushes (20108); it sends the task operations
// (20105, reply 20106), counts the completed tasks (status 3) for the badges
// and shows a done popup for every achievement that reaches status 3, one
// after the other.
//
// Messages (records are QX_TaskServerData, 9 bytes):
//   20103 {}                       -> 20104 {u16 n, n main records; u16, daily
//        records; u16, achievement records}: the lists, sorted.
//   20105 {u8 operation, u32 id}   -> 20106 {u8 list kind, u32 id, u8, u16 n,
//        n rewards}: read and left to the windows.
//   20107 {u8 code}: an error, shown by the windows.
//   20108 {u8 list kind, u16 n, n records, u16 m, m u32 ids}: n records added
//        or updated and m tasks deleted in that list.
// A list of a reply or push ends at the first entry that is not whole (logged):
// no record is made from a cut one.
//
// The popup chain: a completed achievement's popup is queued and, unless the
// 3-second delay is armed, the delay starts (engine scheduler); at its end an
// idle chain plays the front popup on the home layer, and each popup plays the
// next when its timeline ends; an empty queue makes the chain idle again. The
// home layer plays the chain each time it enters, so a chain stalled away from
// home resumes there. The idle mark starts clear: the home layer's first entry
// with an empty queue sets it.
#pragma once

#include <vector>

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_GlobelAchievementMsgQueue.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_TaskServerData.h"

class QX_TaskSystemInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_TaskSystemInterface> {
public:
    typedef std::vector<kite::RefPtr<QX_TaskServerData>> Records;

    static constexpr int kFunctionType = 208;
    static constexpr const char* kName = "QX_TaskSystemInterface";
    static constexpr QX_RequestIds kTaskInfo{20103, 20104};
    static constexpr QX_RequestIds kTaskOperate{20105, 20106};
    static constexpr unsigned short kTaskError = 20107;
    static constexpr unsigned short kTaskChange = 20108;
    static constexpr unsigned char kMainList = 1;
    static constexpr unsigned char kDailyList = 2;
    static constexpr unsigned char kAchievementList = 3;
    // The analytics kinds of daily tasks and achievements.
    static constexpr int kDailyAnalytics = 4;
    static constexpr int kAchievementAnalytics = 5;
    static constexpr float kPopupDelay = 3.0f;

    QX_TaskSystemInterface();
    ~QX_TaskSystemInterface() override;

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    // A shown tutorial step completed, then the task window as the home
    // screen's sub-layer (no level gate).
    void onEntryClicked(kite::Object* sender) override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // ---- Queries (null for an unknown id, index or kind)
    QX_TaskServerData* getDailyTaskDataById(unsigned int id) const;
    QX_TaskServerData* getMainTaskDataById(unsigned int id) const;
    QX_TaskServerData* getAchievementTaskDataById(unsigned int id) const;
    // Daily, then main, then achievements.
    QX_TaskServerData* getTaskServerDataById(unsigned int id) const;
    QX_TaskServerData* getTaskServerData(unsigned int id, int kind) const;
    QX_TaskServerData* getTaskServerDataByIndex(int kind, unsigned int index) const;
    unsigned int getTaskCountByType(int kind) const;
    unsigned int getMainTaskCount() const { return static_cast<unsigned int>(main_.size()); }
    unsigned int getDailyTaskCount() const { return static_cast<unsigned int>(daily_.size()); }
    unsigned int getAchievementCount() const { return static_cast<unsigned int>(achievements_.size()); }
    unsigned int getMainTaskComplateCount() const { return completedIn(main_); }
    unsigned int getDailyTaskComplateCount() const { return completedIn(daily_); }
    unsigned int getAchievementCompleteCount() const { return completedIn(achievements_); }
    // Main plus daily (achievements not counted).
    unsigned int getComplateTaskCount() const { return getMainTaskComplateCount() + getDailyTaskComplateCount(); }
    // Kind 1 appends the achievements of status 1 or 2, kind 2 those of status
    // 3 or 4, in list order; false for other kinds or without an array.
    bool getAchievementArray(Records* out, int kind) const;
    // The list of a kind (null for other kinds).
    const Records* getList(int kind) const;

    // ---- Edits
    void sortTask();
    void addMainTaskData(QX_TaskServerData* record);
    void addDailyTaskData(QX_TaskServerData* record);
    void addAchievementTaskData(QX_TaskServerData* record);
    // Copies the record into the list's record of its id or appends a copy (see above).
    void updateTask(QX_TaskServerData* record, int kind);
    bool deleteTaskByTaskId(unsigned int id, int kind);
    bool deleteMainTaskDataById(unsigned int id) { return deleteTaskByTaskId(id, kMainList); }
    bool deleteDailyTaskDataById(unsigned int id) { return deleteTaskByTaskId(id, kDailyList); }
    bool deleteAchievementTaskDataById(unsigned int id) { return deleteTaskByTaskId(id, kAchievementList); }

    // ---- Senders
    bool sendtask_get_info();
    bool sendtask_operate(unsigned char operation, unsigned int id);

    // ---- The popup chain
    // Pops one queued popup onto the home layer per call while the queue holds
    // popups; once it finds the queue empty it marks itself idle and later
    // calls do nothing until the mark is cleared.
    virtual void playAchievementMsg();
    // Arms the 3-second start of the chain unless it is armed.
    void delayPlay();
    void onDelayPlay(float dt);
    QX_GlobelAchievementMsgQueue* getAchievementQueue() const { return achievementQueue_.get(); }
    bool isAchievementIdle() const { return achievementIdle_; }
    void setAchievementIdle(bool idle) { achievementIdle_ = idle; }
    bool isDelayArmed() const { return delayArmed_; }

private:
    Records* list(int kind);
    static unsigned int completedIn(const Records& records);
    static QX_TaskServerData* findIn(const Records& records, unsigned int id);
    // Reads a 16-bit count and its records into the list; false (logged) when a record is cut.
    static bool readList(QX_MsgBuffer* buffer, Records& out, const char* name);
    void recvtask_get_info(QX_MsgBuffer* buffer);
    void recvtask_notify_change(QX_MsgBuffer* buffer);

    kite::RefPtr<QX_GlobelAchievementMsgQueue> achievementQueue_ =
        kite::RefPtr<QX_GlobelAchievementMsgQueue>::adopt(new QX_GlobelAchievementMsgQueue());
    Records achievements_;
    Records main_;
    Records daily_;
    bool achievementIdle_ = false;
    bool delayArmed_ = false;
    QX_ReplyRegistration replies_{this, &QX_TaskSystemInterface::onMsgRecv,
                                  {kTaskInfo.replyId, kTaskOperate.replyId, kTaskError, kTaskChange}};
};

// Folder items/windows/compose: compose, its pages, slots, hub, rules and material choosers.
//
// The feature interface of compose (function type 201): the entrance, the
// compose hub as its window, and the lucky compose information.
//
// At loading it sends 13207 (empty, sendcombine_info); the reply 13208 {u32
// end time, string text, u16 n x u8 pet star, u16 m x u8 equipment star}
// replaces the lucky information. Every star of a list is read (within the reply) and the first
// seven are kept, so a longer first list never shifts the second. A reply cut
// short keeps what was read whole before it.
#pragma once

#include <string>

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_MsgBuffer;

class QX_ComposeInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ComposeInterface> {
public:
    static constexpr int kFunctionType = 201;
    static constexpr const char* kName = "QX_ComposeInterface";
    static constexpr int kStars = 7;
    static constexpr QX_RequestIds kComposeInfo{13207, 13208};

    QX_ComposeInterface();
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    virtual unsigned int getStopTime() const { return stopTime_; }
    virtual const std::string& getContent() const { return content_; }

    // Asks for the lucky compose information: 13207, empty.
    static bool sendcombine_info();
    void recvcombine_info(QX_MsgBuffer* buffer);
    // While the server time is below the end time.
    bool isLuckyTime() const;
    // False outside 1 to 7 or outside lucky time.
    bool isLuckyPetStar(int star) const;
    bool isLuckyItemStar(int star) const;
    const unsigned char* getPetStars() const { return petStars_; }
    const unsigned char* getItemStars() const { return itemStars_; }

private:
    bool isLucky(const unsigned char* stars, int star) const;
    unsigned int stopTime_ = 0;
    std::string content_;
    unsigned char petStars_[kStars] = {};
    unsigned char itemStars_[kStars] = {};
    QX_ReplyRegistration replies_{this, &QX_ComposeInterface::onMsgRecv, {13208}};
};

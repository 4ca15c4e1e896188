// The compact reward form of task and achievement replies (u8 kind, u32
// value; the kinds of QX_ParsingReward: 1 to 5 the currencies and experiences
// as items 30007, 30008, 30006, 30005 and 21104, 6 an item and 7 a pet with the
// template id in the value's upper 16 bits and the count in its lower 16 bits)
// and the popups that show a list of them.
#pragma once

class QX_MsgBuffer;
class QX_ResWindow;
class RewardTempleteValue;

class QX_RewardView {
public:
    static constexpr unsigned int kEntrySize = 5;

    // Reads one reward into `value`. The form is five bytes whatever the kind:
    // an unknown kind logs "unkown reward type:%d" and leaves the value as it
    // was (a new value is type 0, id 0, count 1). False, the value unchanged,
    // when the kind or the value is cut.
    static bool readRewardTemplateValue(RewardTempleteValue* value, QX_MsgBuffer* buffer);
    // Reads a 16-bit count and skips that many rewards, stopping at the end of the buffer.
    static void skipRepeatedSerbuffer(QX_MsgBuffer* buffer);
    // Without a window, first skips one list (a 16-bit count and its rewards).
    // Then reads a 16-bit count and that many entries. An entry cut short ends the
    // list with one log line. One entry opens QX_LayerRewardOne on the running
    // scene at z 4; two or more push QX_LayerRewardMore into the window as its
    // sub-layer (nothing, with a log line, without a window); none opens nothing.
    static void showRewardMoreWithSerbuffer(QX_MsgBuffer* buffer, QX_ResWindow* window);

    static constexpr int kRewardOneZ = 4;
};

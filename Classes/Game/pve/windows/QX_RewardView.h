// The common reward display of replies: reads a reward list and shows it.
#pragma once

class QX_MsgBuffer;
class QX_ResWindow;

class QX_RewardView {
public:
    // Reads a 16-bit count and that many entries (8-bit kind, 32-bit value; the
    // kinds of QX_ParsingReward). An unknown kind logs "unkown reward type:%d"
    // and its entry stays at its defaults (type 0, id 0, count 1). An entry cut
    // short ends the list with one log line. One entry opens QX_LayerRewardOne
    // on the running scene at z 4; two or more push QX_LayerRewardMore into the
    // window as its sub-layer (nothing, with a log line, without a window); none
    // opens nothing.
    static void showRewardMoreWithSerbuffer(QX_MsgBuffer* buffer, QX_ResWindow* window);

    static constexpr int kRewardOneZ = 4;
};

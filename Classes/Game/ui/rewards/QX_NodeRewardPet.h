// The reward cell of a pet template and a count, in the reward item's layout.
#pragma once

#include "QX_NodeRewardItem.h"

class QX_NodeRewardPet : public QX_NodeRewardItem {
public:
    static QX_NodeRewardPet* create(unsigned short templateId, unsigned int count, bool circle) {
        return make<QX_NodeRewardPet>(templateId, count, circle);
    }
    void onResetWnd() override;
    void onIconClicked(kite::Object* sender) override;
    friend class QX_NodeItemBook;
};

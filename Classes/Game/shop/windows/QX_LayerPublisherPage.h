// A page of the publisher's own web offers (six of them; the home window's
// buttons open them centred at z 3 with tag 789). The pages are empty windows
// until their offers are read.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerPublisherPage : public QX_ResWindow {
public:
    // Page 1 to 6; null for another number.
    static QX_LayerPublisherPage* create(int page);
    int getPage() const { return page_; }

    static constexpr int kPageCount = 6;
    static constexpr int kTag = 789;
    static constexpr int kZ = 3;

private:
    int page_ = 0;
};

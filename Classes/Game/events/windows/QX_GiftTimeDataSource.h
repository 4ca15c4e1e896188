// The table source of the online-time gifts' page (sorted as the level page).
#pragma once

#include "QX_GiftLevelDataSource.h"

class QX_GiftTimeDataSource : public QX_GiftLevelDataSource {
public:
    explicit QX_GiftTimeDataSource(kite::ObjectArray* gifts) : QX_GiftLevelDataSource(gifts) {}
};

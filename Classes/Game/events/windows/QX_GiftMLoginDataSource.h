// The table source of the login-days gifts' page: the server's order is kept
// (sortData leaves the list as it is).
#pragma once

#include "QX_GiftLevelDataSource.h"

class QX_GiftMLoginDataSource : public QX_GiftLevelDataSource {
public:
    explicit QX_GiftMLoginDataSource(kite::ObjectArray* gifts) : QX_GiftLevelDataSource(gifts) {}
    void sortData() override {}
};

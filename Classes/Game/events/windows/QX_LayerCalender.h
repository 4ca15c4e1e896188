// The month grid of the sign-in window, drawn from the server clock in the
// device's local time: the last day of the month on the bottom row in its
// weekday's column (Sunday leftmost), the days before it leftwards and, past
// Sunday, on the row above from Saturday; the first day on the top row. A day
// in the item manager's login records shows signed, a day before today that
// is not missed, any other plain; today carries its mark. The content is 7
// cells wide and as high as the rows used (one empty row more on top when day
// 1 falls on a Sunday). Anchor (0.5, 0).
//
// A redraw of a month of as many days fills the cells it has again.
//
// It redraws on 11002 and 11006, which the item manager reads first.
#pragma once

#include <ctime>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"

class QX_LayerCalender : public QX_ResWindow {
public:
    QX_LayerCalender();
    KITE_CREATE(QX_LayerCalender)
    bool init() override;
    void onResetWnd() override;
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // The days of a month (1-12); February has 29 in a leap year. 0 (logged) for another month.
    static int getDaysInMonth(int year, int month);
    // The weekday (0 Sunday .. 6) of the last day of the broken-down time's month.
    static int getWeekDayOfLastDay(const tm* time);
    // Draws the month of a local time (the redraw passes the server clock's).
    void drawMonth(const tm& now);

private:
    QX_ReplyRegistration replies_{this, &QX_LayerCalender::onMsgRecv, {11002, 11006}};
};

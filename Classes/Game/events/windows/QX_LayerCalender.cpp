/*
 * Draws a month of day cells backwards, from the last day to the first, so the weekday of the last
 * day fixes the whole layout. init and the registered replies all go through onResetWnd, which
 * turns server time into local time for drawMonth.
 */
#include "QX_LayerCalender.h"

#include <algorithm>
#include <vector>

#include "QX_ClientSocket.h"
#include "QX_ItemMgr.h"
#include "QX_Log.h"
#include "QX_NodeCalenderUnit.h"

QX_LayerCalender::QX_LayerCalender() {
    QX_ItemMgr::getInstance();  // the item manager reads the replies first
    replies_.start();
}

bool QX_LayerCalender::init() {
    if (!QX_ResWindow::init()) return false;
    setAnchor(kite::Point(0.5f, 0.0f));
    onResetWnd();
    return true;
}

// The reply itself is not read: the redraw takes the login records from the item manager, which
// must have handled the message already.
void QX_LayerCalender::onMsgRecv(kite::Object*, SocketResponse*) { onResetWnd(); }

int QX_LayerCalender::getDaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        QX_LOG("QX_LayerCalender: month %d has no days", month);
        return 0;
    }
    // By this rule February 2000 and 2024 have 29 days, while 1900 has 28.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[month - 1];
}

int QX_LayerCalender::getWeekDayOfLastDay(const tm* time) {
    if (time == nullptr) return 0;
    const int days = getDaysInMonth(time->tm_year + 1900, time->tm_mon + 1);
    // On Tuesday the 15th of a 30-day month, 15 days are left, 15 % 7 = 1, and Tuesday (2) + 1
    // gives Wednesday (3). Adding 7 keeps the remainder from going negative when tm_mday exceeds
    // the day count.
    const int left = ((days - time->tm_mday) % 7 + 7) % 7;
    return (left + time->tm_wday) % 7;
}

void QX_LayerCalender::onResetWnd() {
    // Without a live socket the time is 0, so the grid shows the month of the epoch.
    const time_t now = QX_ClientSocket::isAlive() ? static_cast<time_t>(QX_ClientSocket::getInstance()->getServerTime()) : 0;
    tm local{};
    if (localtime_r(&now, &local) == nullptr) return;
    drawMonth(local);
}

void QX_LayerCalender::drawMonth(const tm& now) {
    const int today = now.tm_mday;
    const int days = getDaysInMonth(now.tm_year + 1900, now.tm_mon + 1);
    const int lastColumn = getWeekDayOfLastDay(&now);
    const kite::Size cell = QX_NodeCalenderUnit::getWndSize();
    const std::vector<int>& signedDays = QX_ItemMgr::getInstance()->getLoginRecordList();

    // The cells of the last drawing are filled again when the month has as many days.
    std::vector<QX_NodeCalenderUnit*> kept;
    for (kite::Node* child : children())
        if (auto* unit = dynamic_cast<QX_NodeCalenderUnit*>(child)) kept.push_back(unit);
    // Reuse is all or nothing, because the loop finds a cell by index: cells were added from the
    // last day down, so in a 30-day month day 28 is kept[2].
    if (kept.size() != static_cast<size_t>(days)) {
        removeAllChildren();
        kept.clear();
    }
    int column = lastColumn;
    float x = static_cast<float>(column) * cell.width, y = 0;
    for (int d = days; d >= 1; --d) {
        int state = QX_NodeCalenderUnit::kPlain;
        // A login record is tested first, so a signed day before today does not count as missed.
        if (std::find(signedDays.begin(), signedDays.end(), d) != signedDays.end()) {
            state = QX_NodeCalenderUnit::kSigned;
        } else if (d < today) {
            state = QX_NodeCalenderUnit::kMissed;
        }
        if (!kept.empty()) {
            QX_NodeCalenderUnit* unit = kept[static_cast<size_t>(days - d)];
            unit->setDataNumber(static_cast<unsigned short>(d), state, d == today);
            unit->setPosition(x, y);
        } else if (QX_NodeCalenderUnit* unit = QX_NodeCalenderUnit::create(static_cast<unsigned short>(d), state, d == today)) {
            unit->setPosition(x, y);
            addChild(unit);
        }
        // From column 3 the days fill columns 3, 2, 1, 0, then the next row up starts again at
        // column 6.
        if (--column < 0) {
            column = 6;
            y += cell.height;
            x = 6 * cell.width;
        } else {
            x -= cell.width;
        }
    }
    setContentSize(kite::Size(7 * cell.width, y + cell.height));
}

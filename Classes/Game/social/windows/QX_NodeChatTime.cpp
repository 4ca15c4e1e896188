/*
 * Turns the time of a chat line into a short label whose form depends on the line's age, and shows
 * it as a separator row.
 */
#include "QX_NodeChatTime.h"

#include <ctime>

#include "NSGameHelperNodes.h"
#include "QX_ClientSocket.h"
#include "QX_Log.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeChatTime::declaration() {
    typedef QX_NodeChatTime L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pTime", &L::m_pTime)
                                                 .member("size", &L::size)
                                                 .size(600, 40)
                                                 .build();
    return d;
}

std::string QX_NodeChatTime::timeText(long long time, long long now) {
    const time_t value = static_cast<time_t>(time);
    struct tm local = {};
    // A negative time is refused before its conversion is looked at, and both cases give an empty
    // text.
    if (time < 0 || localtime_r(&value, &local) == nullptr) {
        QX_LOG("chat time: %lld has no local time; the separator stays empty", time);
        return std::string();
    }
    // Divided as a double, so fractions of a day count: an age of 604800 seconds is exactly 7.0
    // and keeps the weekday form, 604801 is already over a week. A time ahead of now gives a
    // negative age and the plain clock form.
    const double days = static_cast<double>(now - time) / 86400.0;
    static const char* const kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
    char text[64];
    // Each test has only a lower bound, so the oldest range must come first.
    if (days > 14) return "2周前";
    if (days > 7) return "1周前";
    if (days > 1) {
        // tm_wday counts from Sunday as 0, which is why the table starts with "日".
        snprintf(text, sizeof text, "星期%s %02d:%02d", kWeekdays[(local.tm_wday % 7 + 7) % 7], local.tm_hour,
                 local.tm_min);
    } else {
        snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    }
    return text;
}

bool QX_NodeChatTime::init(long long time) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    // Without a socket now is 0, so no age is positive and the plain clock form is used.
    const long long now = socket ? socket->getServerTime() : 0;
    NSGameHelper::setText(m_pTime.get(), timeText(time, now));
    if (m_pTime) m_pTime->setColor(kite::Color3B(202, 170, 149));
    return true;
}

kite::Size QX_NodeChatTime::getNodeSize() const { return size ? size->contentSize() : kite::Size(); }

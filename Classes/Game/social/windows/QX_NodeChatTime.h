// A time separator of the chat list ("res/chat_node_time.ccbi"): the local
// time of a line, as "%02d:%02d" within a day, "星期%s %02d:%02d" within a
// week (an age of exactly 7.0 days included), "1周前" over 7 days and "2周前"
// over 14, the age measured against the server clock. A time the local-time
// conversion cannot take (far beyond any real clock) shows an empty text
// (logged).
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/TtfLabel.h"


class QX_NodeChatTime : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeChatTime> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kLayout = "res/chat_node_time.ccbi";
    static QX_NodeChatTime* create(long long time) { return kite::createAutoreleased<QX_NodeChatTime>(time); }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(long long time);
    kite::Size getNodeSize() const;

    // The separator's text for a line time against `now` (both Unix seconds).
    static std::string timeText(long long time, long long now);

    kite::TtfLabel* getTimeLabel() const { return m_pTime.get(); }

private:
    kite::RefPtr<kite::TtfLabel> m_pTime;
    kite::RefPtr<kite::Node> size;
};

// One top-eight report row ("res/report_node_unit.ccbi"): the report's text
// from entry 301 of "email_description.xml" (its braces made rich-text marks,
// filled with the first name, the second name, the first name and the first
// number, checked: a template whose conversions do not match shows as written),
// how many days ago it was fought ("%d天前", or "今日" within a day), and its
// replay and beat-back buttons, which pass the row to the nearest ancestor that
// is a QX_ReportBoxDelegate.
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "RichText.h"
#include "kite/layout/LayoutDeclaration.h"
#include "p_pvp_replay_info.h"

namespace kite {
class Menu;
class TtfLabel;
}  // namespace kite

class QX_NodeReportBox : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeReportBox> {
public:
    static constexpr const char* kLayoutFile = "res/report_node_unit.ccbi";
    static constexpr const char* kTextFile = "email_description.xml";
    static constexpr unsigned short kTextId = 301;
    static constexpr float kFontSize = 24.0f;

    KITE_CREATE(QX_NodeReportBox)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void setReportInfo(const p_pvp_replay_info& info);
    void getReportInfo(p_pvp_replay_info& info) const { info = info_; }
    void setTime(unsigned int time);
    unsigned int getTime() const { return time_; }
    void setTimeLable(const char* text);
    void setRichBoxString(const char* text);
    void visableBeatBackMenu(bool visible);
    bool isVisableBeatBackMenu() const;
    void visableReplayMenu(bool visible);
    bool isVisableReplayMenu() const;
    // The "size" member's content size; false without it.
    bool getNodeSize(kite::Size& size) const;
    unsigned long long getReportUid() const { return reportUid_; }
    void setReportUid(unsigned long long uid) { reportUid_ = uid; }

    void OnClickBeatBack(kite::Object* sender);
    void OnClickReplay(kite::Object* sender);

    RichText* getRichText() const { return richText_.get(); }
    kite::TtfLabel* getTimeLabel() const { return Time; }

private:
    kite::Menu* BeatBack = nullptr;  // nodes of the row's own layout
    kite::Menu* Replay = nullptr;
    kite::TtfLabel* Time = nullptr;
    kite::Node* RichBoxPosition = nullptr;
    kite::Node* size = nullptr;
    unsigned long long reportUid_ = 0;
    p_pvp_replay_info info_;
    unsigned int time_ = 0;
    kite::RefPtr<RichText> richText_;
};

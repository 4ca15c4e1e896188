/*
 * Draws one fight report as a rich text sentence with its age in days. init puts the rich text
 * inside a placeholder node of the layout; setReportInfo fills a configured sentence from the
 * record, keeps the replay id and shows the box. The box acts on no click itself: it looks up the
 * node tree for an ancestor that is a QX_ReportBoxDelegate and hands itself over.
 */
#include "QX_NodeReportBox.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperTemplate.h"
#include "QX_ClientSocket.h"
#include "QX_GameInfo.h"
#include "QX_ReportBoxDelegate.h"
#include "RichText.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

const kite::LayoutDeclaration& QX_NodeReportBox::declaration() {
    typedef QX_NodeReportBox C;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<C>()
                                                 .member("BeatBack", &C::BeatBack)
                                                 .on("OnClickBeatBack")
                                                 .member("Replay", &C::Replay)
                                                 .on("OnClickReplay")
                                                 .member("Time", &C::Time)
                                                 .member("RichBoxPosition", &C::RichBoxPosition)
                                                 .size(400, 60)
                                                 .member("size", &C::size)
                                                 .size(560, 110)
                                                 .menuHandler("OnClickBeatBack", &C::OnClickBeatBack)
                                                 .menuHandler("OnClickReplay", &C::OnClickReplay)
                                                 .build();
    return d;
}

bool QX_NodeReportBox::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    // A layout without the placeholder gives a box with no rich text, and setRichBoxString then
    // does nothing.
    if (RichBoxPosition) {
        richText_ = RichText::create("", kFontSize, RichBoxPosition->contentSize(), RichText::kAlignLeft,
                                     RichText::kAlignTop);
        if (richText_) RichBoxPosition->addChild(richText_.get());
    }
    return true;
}

void QX_NodeReportBox::setReportInfo(const p_pvp_replay_info& info) {
    std::string pattern = QX_GameInfo::GetConfigValue(kTextFile, kTextId, "des");
    info_ = info;
    // With no configured sentence the old text stays, but the replay id, the visibility and the
    // time are still updated.
    if (!pattern.empty()) {
        // The conversion runs before the names go in, so it works on the configured text alone and
        // never on a player's name.
        NSGameHelper::convertToRbfString(pattern);
        // The first name is passed twice, as values one and three, and the number comes fourth;
        // this order has to fit the configured sentence.
        const std::string text = NSGameHelper::fillTemplateChecked(
            pattern, {info.firstName, info.secondName, info.firstName, static_cast<int>(info.firstNumber)});
        setRichBoxString(text.c_str());
    }
    reportUid_ = info.replayId;
    setVisible(true);
    setTime(info.time);
}

void QX_NodeReportBox::setTime(unsigned int time) {
    time_ = time;
    const long long now = QX_ClientSocket::getInstance()->getServerTime();
    // The subtraction is signed and 64 bits wide, so a later report time gives a negative number
    // instead of wrapping. Whole spans of 24 hours count, not calendar days: 86399 seconds give 0
    // and 90000 give 1.
    const long long days = (now - static_cast<long long>(time)) / 86400;
    // A report dated after the clock (a clock behind the server's) counts as today.
    if (days <= 0) {
        setTimeLable("今日");
        return;
    }
    // A positive 64-bit number has at most 19 digits and the suffix takes 6 bytes in UTF-8, so
    // with the end byte at most 26 of the 32 are used.
    char text[32];
    std::snprintf(text, sizeof text, "%lld天前", days);
    setTimeLable(text);
}

void QX_NodeReportBox::setTimeLable(const char* text) { NSGameHelper::setText(Time, text); }

void QX_NodeReportBox::setRichBoxString(const char* text) {
    if (richText_ && text) richText_->setString(text);
}

void QX_NodeReportBox::visableBeatBackMenu(bool visible) { NSGameHelper::setShown(BeatBack, visible); }
// A missing button reads the same as a hidden one: false.
bool QX_NodeReportBox::isVisableBeatBackMenu() const { return BeatBack && BeatBack->isVisible(); }
void QX_NodeReportBox::visableReplayMenu(bool visible) { NSGameHelper::setShown(Replay, visible); }
bool QX_NodeReportBox::isVisableReplayMenu() const { return Replay && Replay->isVisible(); }

// On failure the output is left untouched, so the caller's initial size stands.
bool QX_NodeReportBox::getNodeSize(kite::Size& out) const {
    if (size == nullptr) return false;
    out = size->contentSize();
    return true;
}

void QX_NodeReportBox::OnClickBeatBack(kite::Object*) {
    // With no such ancestor the click has no effect.
    if (auto* d = NSGameHelper::findAncestor<QX_ReportBoxDelegate>(this)) d->onBeatBackClicked(this);
}

void QX_NodeReportBox::OnClickReplay(kite::Object*) {
    if (auto* d = NSGameHelper::findAncestor<QX_ReportBoxDelegate>(this)) d->onReplayClicked(this);
}

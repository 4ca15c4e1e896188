/*
 * Fills a ten-row damage table from one raid record. The declaration and the three row lookups are
 * generated from one macro list, so a row number leads to the fields that the layout bound. init
 * fetches and retains the record, loads the layout and calls onResetWnd, which can run again to
 * rewrite the rows. damageText is static, so a line can be formatted without a window.
 */
#include "QX_NodeRocketTeamReport.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_EventHarm.h"
#include "QX_EventMgr.h"
#include "QX_LayerUnTouchable.h"
#include "QX_RoleData.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/TtfLabel.h"

namespace {

typedef QX_NodeRocketTeamReport R;

}  // namespace

// Must not be shorter than kRows: the lookups check the row against kRows and then index a table
// made from this list.
#define QX_ROCKET_ROWS(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)

kite::LayoutDeclaration QX_NodeRocketTeamReport::declare() {
    kite::LayoutDeclaration::Builder<R> b;
#define QX_DECLARE_ROW(i)                           \
    b.member("m_pAttack" #i, &R::m_pAttack##i);     \
    b.member("m_pUserName" #i, &R::m_pUserName##i); \
    b.member("m_pSprite" #i, &R::m_pSprite##i);
    QX_ROCKET_ROWS(QX_DECLARE_ROW)
#undef QX_DECLARE_ROW
    return b.menuHandler("onCloseClick", &R::onCloseClick).build();
}

const kite::LayoutDeclaration& QX_NodeRocketTeamReport::declaration() {
    static const kite::LayoutDeclaration decl = declare();
    return decl;
}

// Null for a row outside 0 to 9, and also when the layout has bound no such label.
kite::TtfLabel* QX_NodeRocketTeamReport::attackLabel(int row) const {
    static kite::TtfLabel* R::*const each[] = {
#define QX_ROW_FIELD(i) &R::m_pAttack##i,
        QX_ROCKET_ROWS(QX_ROW_FIELD)
#undef QX_ROW_FIELD
    };
    return row >= 0 && row < kRows ? this->*each[row] : nullptr;
}

kite::TtfLabel* QX_NodeRocketTeamReport::nameLabel(int row) const {
    static kite::TtfLabel* R::*const each[] = {
#define QX_ROW_FIELD(i) &R::m_pUserName##i,
        QX_ROCKET_ROWS(QX_ROW_FIELD)
#undef QX_ROW_FIELD
    };
    return row >= 0 && row < kRows ? this->*each[row] : nullptr;
}

kite::NineSliceSprite* QX_NodeRocketTeamReport::rowSprite(int row) const {
    static kite::NineSliceSprite* R::*const each[] = {
#define QX_ROW_FIELD(i) &R::m_pSprite##i,
        QX_ROCKET_ROWS(QX_ROW_FIELD)
#undef QX_ROW_FIELD
    };
    return row >= 0 && row < kRows ? this->*each[row] : nullptr;
}

#undef QX_ROCKET_ROWS

// 250 of 2000 gives "总伤害:250 (12.50%)". The share is not capped, so damage above the maximum
// prints more than 100 %.
std::string QX_NodeRocketTeamReport::damageText(unsigned long long harm, unsigned long long maxHp) {
    // In floating point from the 64-bit values: × 100 of a u64 would overflow, and a maximum of 0 is 0 %.
    const double percent = maxHp == 0 ? 0.0 : static_cast<double>(harm) * 100.0 / static_cast<double>(maxHp);
    // Even 20 digits of damage over a maximum of 1, which puts 22 digits before the point, fit in
    // here.
    char text[96];
    std::snprintf(text, sizeof text, "总伤害:%llu (%.2lf%%)", harm, percent);
    return text;
}

bool QX_NodeRocketTeamReport::init(int index) {
    if (!QX_ResWindow::init()) return false;
    index_ = index;
    kite::ObjectArray* list = QX_EventMgr::getInstence()->getEvenlist();
    record_ = static_cast<QX_EventData*>(list->objectAtIndex(static_cast<unsigned int>(index)));
    if (!record_) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer1()) addChild(blocker);
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    // Needs both the record and the bound labels, so it follows the two steps above.
    onResetWnd();
    return true;
}

void QX_NodeRocketTeamReport::onResetWnd() {
    if (!record_) return;
    kite::ObjectArray* harms = record_->getHarmList();
    const std::string own = QX_RoleData::getInstance()->getName();
    int row = 0;
    for (; row < kRows && row < static_cast<int>(harms->count()); ++row) {
        auto* line = static_cast<QX_EventHarm*>(harms->objectAtIndex(static_cast<unsigned int>(row)));
        NSGameHelper::setText(nameLabel(row), line->getName());
        NSGameHelper::setText(attackLabel(row), damageText(line->getHarm(), record_->getMaxHp()));
        // The player's row is recognised by its name alone, and a layout without that row's sprite
        // simply shows no mark.
        if (line->getName() == own && rowSprite(row) != nullptr) rowSprite(row)->setColor(kite::Color3B(0, 255, 0));
    }
    // Blanks the remaining rows, so that a list shorter than at the last draw leaves no old
    // entries behind.
    for (; row < kRows; ++row) {
        NSGameHelper::setText(nameLabel(row), " ");
        NSGameHelper::setText(attackLabel(row), " ");
    }
}

void QX_NodeRocketTeamReport::onCloseClick(kite::Object*) { popWindow(false); }

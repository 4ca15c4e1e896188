/*
 * Fills one row of a rank list from a record and can be pointed at another record without being
 * rebuilt. init loads the layout, notes how its backgrounds were laid out and draws; setRow swaps
 * the record and draws again through the same onResetWnd. The two number labels are kept between
 * draws and changed in place where possible. A row without a record is valid: it draws nothing and
 * serves getSize as a measuring probe.
 */
#include "QX_NodeChapterRankUint.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

namespace {

// The holder shows one number label: the one it already holds gets the new
// text, anything else is replaced by a new label.
void setNumber(kite::Node* holder, kite::RefPtr<kite::CharMapLabel>& label, int value) {
    if (holder == nullptr) return;
    char text[16];
    // The longest int, -2147483648, takes 12 bytes with its terminator, so 16 never cuts a number
    // short.
    std::snprintf(text, sizeof text, "%d", value);
    // The old label is reused only while it is the holder's sole child. On the first call label is
    // still null, so whatever the layout placed in the holder is cleared away below.
    if (label && label->parent() == holder && holder->children().size() == 1) {
        label->setString(text);
        return;
    }
    holder->removeAllChildren();
    label = kite::CharMapLabel::create(text, QX_NodeChapterRankUint::kLevelFont, QX_NodeChapterRankUint::kGlyphWidth,
                                       QX_NodeChapterRankUint::kGlyphHeight, '0');
    if (!label) return;
    label->setAnchor(kite::Point(0.5f, 0.5f));
    const kite::Size size = holder->contentSize();
    // Middle on middle, so the number stays centred however many digits it has: a holder 40 wide
    // puts it at x 20.
    label->setPosition(size.width / 2, size.height / 2);
    holder->addChild(label.get());
}

}  // namespace

const kite::LayoutDeclaration& QX_NodeChapterRankUint::declaration() {
    typedef QX_NodeChapterRankUint L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pSpriteFrame", &L::m_pSpriteFrame)
                                                 .member("m_pSpriteHead", &L::m_pSpriteHead)
                                                 .member("m_pTTFName", &L::m_pTTFName)
                                                 .member("m_pNodeLv", &L::m_pNodeLv)
                                                 .member("m_pTTFChapter", &L::m_pTTFChapter)
                                                 .member("m_pNodeSize", &L::m_pNodeSize)
                                                 .size(560, 110)
                                                 .member("m_pNodeRankNum", &L::m_pNodeRankNum)
                                                 .member("m_pNodeBG1", &L::m_pNodeBG1)
                                                 .member("m_pNodeBG2", &L::m_pNodeBG2)
                                                 .member("m_pNodeBG3", &L::m_pNodeBG3)
                                                 .member("m_pNodeBG4", &L::m_pNodeBG4)
                                                 .member("m_pNodeBG5", &L::m_pNodeBG5)
                                                 .menuHandler("onInfoClicked", &L::onInfoClicked)
                                                 .build();
    return d;
}

QX_NodeChapterRankUint* QX_NodeChapterRankUint::create(QX_ChapterRankData* row) {
    return kite::createAutoreleased<QX_NodeChapterRankUint>(row);
}

bool QX_NodeChapterRankUint::init(QX_ChapterRankData* row) {
    if (!QX_ResWindow::init()) return false;
    row_ = row;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // Must run before the first onResetWnd, which changes these flags; read afterwards they would
    // hold a drawn row's state instead of the layout's.
    for (int i = 1; i <= kBackgrounds; ++i)
        if (kite::Node* bg = getBackground(i)) layoutShown_[i - 1] = bg->isVisible();
    if (m_pNodeSize) setContentSize(m_pNodeSize->contentSize());
    onResetWnd();
    return true;
}

// A null record is stored but not drawn: the old texts stay, while onInfoClicked stops answering.
void QX_NodeChapterRankUint::setRow(QX_ChapterRankData* row) {
    row_ = row;
    onResetWnd();
}

kite::Node* QX_NodeChapterRankUint::getBackground(int index) const {
    switch (index) {
        case 1: return m_pNodeBG1;
        case 2: return m_pNodeBG2;
        case 3: return m_pNodeBG3;
        case 4: return m_pNodeBG4;
        case 5: return m_pNodeBG5;
        default: return nullptr;
    }
}

// Places 4 to 10 reach the last line, and so would 0 or a negative place.
int QX_NodeChapterRankUint::backgroundOf(int rank) {
    if (rank == 1) return 1;
    if (rank == 2 || rank == 3) return 2;
    if (rank >= 11) return 5;
    return 4;
}

void QX_NodeChapterRankUint::onResetWnd() {
    if (!row_) return;
    NSGameHelper::setText(m_pTTFName, row_->getName());
    setNumber(m_pNodeLv, levelLabel_, row_->getLv());
    if (m_pSpriteHead) NSGameHelper::setRoleIcon(m_pSpriteHead, row_->getIsMale() != 0, row_->getHead(), row_->getTitle());
    NSGameHelper::setText(m_pTTFChapter, row_->getDungeonName());
    // Every background is set on each draw, so a cell going from place 1 to place 5 returns the
    // first to its layout state and shows the fourth.
    const int chosen = backgroundOf(row_->getRank());
    for (int i = 1; i <= kBackgrounds; ++i)
        NSGameHelper::setShown(getBackground(i), i == chosen || layoutShown_[i - 1]);
    setNumber(m_pNodeRankNum, rankLabel_, row_->getRank());
}

kite::Size QX_NodeChapterRankUint::getSize() {
    static kite::Size size(-1, -1);
    // A negative width means not measured yet. If the probe cannot be built it stays negative, so
    // the caller gets (0, 0) and the next call tries again; a probe lacking m_pNodeSize stores (0,
    // 0) for good.
    if (size.width < 0) {
        kite::RefPtr<QX_NodeChapterRankUint> probe(create(nullptr));
        if (probe && probe->m_pNodeSize) size = probe->m_pNodeSize->contentSize();
        else if (probe) size = kite::Size(0, 0);
    }
    return size.width < 0 ? kite::Size(0, 0) : size;
}

void QX_NodeChapterRankUint::onInfoClicked(kite::Object*) {
    // The player's own row sends nothing; the cast lets both ids compare as unsigned.
    if (!row_ || row_->getRoleID() == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID())) return;
    QX_TeamData::sendpet_view_other(row_->getRoleID(), 0);
}

/*
 * Builds the closing view of a replay from the battle's actors instead of a result record. init
 * takes the battle, binds the layout, fills one column per side and picks the success or failure
 * node. After that the buttons reach the battle through the weak reference, and they share left_
 * so that only one press, replay or back, counts.
 */
#include "QX_LayerResultRepLay.h"

#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "QX_NodeReplayPetUnite.h"
#include "QX_NodeShow.h"
#include "QX_SceneGame.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerResultRepLay::declaration() {
    typedef QX_LayerResultRepLay L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("enemy_role_name", &L::enemy_role_name)
                                                 .member("my_role_name", &L::my_role_name)
                                                 .member("enemy_pos", &L::enemy_pos)
                                                 .member("my_pos", &L::my_pos)
                                                 .member("m_pNodeFailed", &L::m_pNodeFailed)
                                                 .member("m_pNodeSuccess", &L::m_pNodeSuccess)
                                                 .member("m_pNodeOtherLv", &L::m_pNodeOtherLv)
                                                 .member("m_pNodeSelfLv", &L::m_pNodeSelfLv)
                                                 .controlHandler("onReplayClicked", &L::onReplayClicked)
                                                 .controlHandler("onBackClicked", &L::onBackClicked)
                                                 .build();
    return d;
}

bool QX_LayerResultRepLay::init(QX_SceneGame* battle) {
    if (battle == nullptr) return false;
    setBattle(battle);
    if (!initLayout(kLayout, false)) return false;
    fillSide(battle, 1, my_pos);
    fillSide(battle, 0, enemy_pos);
    // Side 1 is the player's, shown under the defence name. One actor with hp above 0 is enough to
    // stand, and a side without actors counts as failed.
    bool standing = false;
    for (int i = 0; i < QX_SceneGame::kSlots; ++i)
        if (QX_NodeShow* n = battle->getActorByindexAndType(i, 1)) standing = standing || n->getFighter().hp > 0;
    NSGameHelper::setShown(m_pNodeSuccess, standing);
    NSGameHelper::setShown(m_pNodeFailed, !standing);
    NSGameHelper::setText(my_role_name, battle->getDefenceName());
    NSGameHelper::setText(enemy_role_name, battle->getAttackName());
    return true;
}

void QX_LayerResultRepLay::fillSide(QX_SceneGame* battle, int side, kite::Node* anchor) {
    if (anchor == nullptr) return;
    const kite::Size size = anchor->contentSize();
    // Counts the rows placed, not the slots, so empty slots leave no gaps in the column.
    int k = 0;
    for (int i = 0; i < QX_SceneGame::kSlots; ++i) {
        QX_NodeShow* n = battle->getActorByindexAndType(i, side);
        if (n == nullptr) continue;
        const p_fighter& f = n->getFighter();
        QX_NodeReplayPetUnite* row = QX_NodeReplayPetUnite::create(f.typeId, f.rank, 1, f.hp == 0);
        if (row == nullptr) continue;
        // Each row sits one anchor height below the last: with a height of 100, y runs 50, -50,
        // -150.
        row->setPosition(kite::Point(size.width / 2, -(static_cast<float>(k) - 0.5f) * size.height));
        anchor->addChild(row);
        ++k;
    }
}

void QX_LayerResultRepLay::onReplayClicked(kite::Object*, unsigned int) {
    if (left_) return;
    // Set by hand because a replay does not go through leave; it makes later presses on either
    // button do nothing.
    left_ = true;
    if (QX_SceneGame* battle = getBattle()) battle->rePlay();
    else QX_LOG("%s", kBattleGone);
    // Comes last, since detaching may release the window and no member may be touched afterwards.
    // It runs even when the battle is gone.
    removeFromParent();
}

void QX_LayerResultRepLay::onBackClicked(kite::Object*, unsigned int) { leave(0); }

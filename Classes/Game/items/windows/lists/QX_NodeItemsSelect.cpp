/*
 * Builds a material picker's row from its layout and fills the attribute pairs each time the row
 * is redrawn. Creation passes the item uid and type to the base's loadRow; each redraw then looks
 * the item up again by uid, so no item pointer is held between redraws. The base redraw runs first
 * and the pairs are filled after it. A press on the select button goes straight to the base's
 * reportSelected.
 */
#include "QX_NodeItemsSelect.h"

#include <cstdio>

#include "DescriptionCommonUnit.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

// Built once, on the first call, and shared by every row: it holds pointers to members, not to one
// row's nodes. The quoted names are the keys matched against the layout, so renaming a field here
// is harmless while changing a string breaks the binding.
const kite::LayoutDeclaration& QX_NodeItemsSelect::declaration() {
    typedef QX_NodeItemsSelect S;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<S>()
                                                    .member<kite::Node>("size", &S::size_)
                                                    .member<kite::ControlButton>("btn_1", &S::button_)
                                                    .on("onTreChooseClicked")
                                                    .member<kite::TtfLabel>("name", &S::name_)
                                                    .member<kite::Node>("node_menus", &S::menus_)
                                                    .member<kite::Node>("node_buttons", &S::buttons_)
                                                    .member<kite::Node>("IconPos", &S::iconPos_)
                                                    .member<kite::TtfLabel>("menu_text", &S::menuText_)
                                                    .member<kite::Sprite>("star1", &S::star1_)
                                                    .member<kite::Sprite>("star2", &S::star2_)
                                                    .member<kite::Sprite>("star3", &S::star3_)
                                                    .member<kite::Sprite>("star4", &S::star4_)
                                                    .member<kite::Sprite>("star5", &S::star5_)
                                                    .member<kite::Sprite>("star6", &S::star6_)
                                                    .member<kite::Sprite>("star7", &S::star7_)
                                                    .member("EffetType1", &S::pair1Icon_)
                                                    .member("EffetType2", &S::pair2Icon_)
                                                    .member("EffetType3", &S::pair3Icon_)
                                                    .member("EffetType4", &S::pair4Icon_)
                                                    .member("EffetType1Des", &S::pair1Label_)
                                                    .member("EffetType2Des", &S::pair2Label_)
                                                    .member("EffetType3Des", &S::pair3Label_)
                                                    .member("EffetType4Des", &S::pair4Label_)
                                                    .controlHandler("onTreChooseClicked", &S::onTreChooseClicked)
                                                    .build();
    return decl;
}

QX_NodeItemsSelect* QX_NodeItemsSelect::create(unsigned long long itemUid, unsigned short type, bool bindTutorial) {
    return kite::createAutoreleased<QX_NodeItemsSelect>(itemUid, type, bindTutorial);
}

// The tutorial choice is stored before loadRow, so it is already in place while the layout is
// read. A false result from either step makes the whole init fail.
bool QX_NodeItemsSelect::init(unsigned long long itemUid, unsigned short type, bool bindTutorial) {
    if (!QX_ResWindow::init()) return false;
    bindTutorial_ = bindTutorial;
    return loadRow(kLayoutFile, itemUid, type);
}

// Icon and value are switched together, so a pair never shows one without the other.
void QX_NodeItemsSelect::showPair(int i, bool shown) {
    NSGameHelper::setShown(pairIcon(i), shown);
    NSGameHelper::setShown(pairLabel(i), shown);
}

void QX_NodeItemsSelect::onResetWnd() {
    QX_NodeSelect::onResetWnd();
    int filled = 0;
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Uid 0 means no item and skips the lookup. Without an item or a template, tmpl stays null,
    // the loop below does not run and all four pairs end up hidden.
    QX_ItemData* item = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    QX_ItemTemplate* tmpl = item != nullptr ? items->getItemTemplateByID(item->getItemID()) : nullptr;
    // `filled` advances only for types the template has: types 2 and 5 land in pairs 0 and 1. With
    // more than four, the lowest four types are shown and the rest left out.
    for (int type = 1; tmpl != nullptr && type <= 16 && filled < kPairs; ++type) {
        if (!tmpl->containsAtrribute(type)) continue;
        // The row supplies only the icon; the value is written and the pair counted without it
        // too.
        if (DescriptionCommonUnit* row = items->getItemAttributeCommon(static_cast<unsigned short>(type))) {
            QX_ItemMgr::setSpriteFrame(pairIcon(filled), row->queryValue("Icon").c_str());
        }
        const int value = QX_ItemTemplate::attributeAsInt(tmpl->getAtrribute(type, item));
        char text[32];
        // Decimal types hold hundredths of a percent: 1250 is shown as "12.50%", while another
        // type shows 1250 as it is. Even the longest int fits the 32 characters in either form.
        if (QX_ItemMgr::isAttrValueDecimal(type))
            std::snprintf(text, sizeof(text), "%.2f%%", static_cast<double>(value) / 100.0);
        else
            std::snprintf(text, sizeof(text), "%d", value);
        NSGameHelper::setText(pairLabel(filled), text);
        showPair(filled, true);
        ++filled;
    }
    // Starts at the first unfilled pair, so with two filled, pairs 2 and 3 are hidden, whatever an
    // earlier redraw left in them.
    for (int i = filled; i < kPairs; ++i) showPair(i, false);
}

void QX_NodeItemsSelect::onTreChooseClicked(kite::Object*, unsigned int) { reportSelected(); }

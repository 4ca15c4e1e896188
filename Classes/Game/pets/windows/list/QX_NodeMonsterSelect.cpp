/*
 * Shows one pet as a selectable row, adding its maximum hit points and attack to what the base row
 * displays. create runs the three-argument init, which stores the tutorial flag and hands over to
 * the two-argument one, where the layout is loaded through loadRow. onResetWnd rewrites the texts
 * from the pet manager's current record, and a press on the button goes out through
 * reportSelected.
 */
#include "QX_NodeMonsterSelect.h"

#include <cstdio>

#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_NodeMonsterSelect::declaration() {
    typedef QX_NodeMonsterSelect S;
    // The handler name given after "btn_1" has to be the same string as the one registered with
    // controlHandler at the end.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<S>()
                                                    .member<kite::Node>("size", &S::size_)
                                                    .member<kite::ControlButton>("btn_1", &S::button_)
                                                    .on("onButton1Clicked")
                                                    .member<kite::Node>("node_menus", &S::menus_)
                                                    .member<kite::Node>("node_buttons", &S::buttons_)
                                                    .member<kite::TtfLabel>("name", &S::name_)
                                                    .member("text_attack", &S::text_attack)
                                                    .member("text_hp", &S::text_hp)
                                                    .member<kite::Sprite>("star1", &S::star1_)
                                                    .member<kite::Sprite>("star2", &S::star2_)
                                                    .member<kite::Sprite>("star3", &S::star3_)
                                                    .member<kite::Sprite>("star4", &S::star4_)
                                                    .member<kite::Sprite>("star5", &S::star5_)
                                                    .member<kite::Sprite>("star6", &S::star6_)
                                                    .member<kite::Sprite>("star7", &S::star7_)
                                                    .member<kite::Node>("IconPos", &S::iconPos_)
                                                    .member<kite::TtfLabel>("menu_text", &S::menuText_)
                                                    .controlHandler("onButton1Clicked", &S::onButton1Clicked)
                                                    .build();
    return decl;
}

QX_NodeMonsterSelect* QX_NodeMonsterSelect::create(unsigned long long petId, unsigned short type, bool bindTutorial) {
    return kite::createAutoreleased<QX_NodeMonsterSelect>(petId, type, bindTutorial);
}

bool QX_NodeMonsterSelect::init(unsigned long long petId, unsigned short type, bool bindTutorial) {
    // Stored before the row is loaded, so that code run by loadRow already sees the chosen value.
    bindTutorial_ = bindTutorial;
    return init(petId, type);
}

bool QX_NodeMonsterSelect::init(unsigned long long petId, unsigned short type) {
    if (!QX_ResWindow::init()) return false;
    return loadRow(kLayoutFile, petId, type);
}

void QX_NodeMonsterSelect::onResetWnd() {
    // The base part runs first and for every pet id; only the two labels below depend on the pet
    // being found.
    QX_NodeSelect::onResetWnd();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    // The record is fetched anew by id on each redraw instead of being kept, so a pet that has
    // since gone gives null, and both labels then keep their earlier text.
    QX_PetData* pet = pets->isPetExist(uid_) ? pets->getPetDataByUID(uid_) : nullptr;
    if (pet == nullptr) return;
    char text[32];
    if (text_hp != nullptr) {
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetHpMax()));
        text_hp->setString(text);
    }
    if (text_attack != nullptr) {
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetAttack()));
        text_attack->setString(text);
    }
}

// With the picker as receiver, the report leads to onNodeSelected, which closes the window holding
// this row; code added after the call must not count on the row still being there.
void QX_NodeMonsterSelect::onButton1Clicked(kite::Object*, unsigned int) { reportSelected(); }

/*
 * Fills sixteen labels with a pet's attribute values, each behind the caption its label had in the
 * layout. init loads the layout and saves those captions; create then sets the pet and calls
 * onResetWnd, which picks one source of attributes and rewrites every label. Because the text is
 * always rebuilt from the saved caption, repeated redraws replace the value instead of appending
 * another.
 */
#include "QX_LayerPetAttibutes.h"

#include <cstdio>

#include "QX_DestinyAttribute.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerPetAttibutes::declaration() {
    typedef QX_LayerPetAttibutes W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("attribute1", &W::attribute1)
                                                    .member("attribute2", &W::attribute2)
                                                    .member("attribute3", &W::attribute3)
                                                    .member("attribute4", &W::attribute4)
                                                    .member("attribute5", &W::attribute5)
                                                    .member("attribute6", &W::attribute6)
                                                    .member("attribute7", &W::attribute7)
                                                    .member("attribute8", &W::attribute8)
                                                    .member("attribute9", &W::attribute9)
                                                    .member("attribute10", &W::attribute10)
                                                    .member("attribute11", &W::attribute11)
                                                    .member("attribute12", &W::attribute12)
                                                    .member("attribute13", &W::attribute13)
                                                    .member("attribute14", &W::attribute14)
                                                    .member("attribute15", &W::attribute15)
                                                    .member("attribute16", &W::attribute16)
                                                    .member("m_pNodeSize", &W::m_pNodeSize)
                                                    .build();
    return decl;
}

// init takes no pet, so the record is set afterwards and the first redraw is started here, once
// both the captions and the pet are in place.
QX_LayerPetAttibutes* QX_LayerPetAttibutes::create(QX_PetData* pet) {
    if (pet == nullptr) return nullptr;
    QX_LayerPetAttibutes* w = kite::createAutoreleased<QX_LayerPetAttibutes>();
    if (w == nullptr) return nullptr;
    w->pet_ = pet;
    w->onResetWnd();
    return w;
}

bool QX_LayerPetAttibutes::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeSize != nullptr) setContentSize(m_pNodeSize->contentSize());
    // Saved before any value is written, because setString replaces the whole label text and the
    // caption could not be read back.
    for (int n = 1; n <= kLabels; ++n)
        if (attribute(n) != nullptr) captions_[n - 1] = attribute(n)->string();
    return true;
}

// Counts from 1, like the layout names, so label n sits at index n - 1; a number outside 1 to 16
// gives null.
kite::TtfLabel* QX_LayerPetAttibutes::attribute(int n) const {
    kite::TtfLabel* const labels[kLabels] = {attribute1, attribute2, attribute3, attribute4, attribute5, attribute6, attribute7, attribute8, attribute9, attribute10, attribute11, attribute12, attribute13, attribute14, attribute15, attribute16};
    return n >= 1 && n <= kLabels ? labels[n - 1] : nullptr;
}

void QX_LayerPetAttibutes::onResetWnd() {
    if (!pet_) return;
    char text[256];
    // The pattern must take the caption first and then the value. The flag has to agree with the
    // pattern: true passes a long long for %lld, false passes a double for %.0f, and a mismatch is
    // undefined behaviour.
    auto write = [&](int n, const char* pattern, double value, bool whole) {
        kite::TtfLabel* label = attribute(n);
        if (label == nullptr) return;
        if (whole)
            std::snprintf(text, sizeof(text), pattern, captions_[n - 1].c_str(), static_cast<long long>(value));
        else
            std::snprintf(text, sizeof(text), pattern, captions_[n - 1].c_str(), value);
        label->setString(text);
    };
    write(1, "%s%lld", pet_->getPetAttack(), true);
    write(2, "%s%lld", pet_->getPetHpMax(), true);
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    kite::ObjectArray* source = nullptr;
    // A pet with an id that is in the team uses its own detail attributes; another pet uses its
    // template's talents. With neither, source stays null and labels 3 to 16 show 0.
    if (pet_->getPetID() != 0 && QX_TeamData::getInstance()->checkInTeam(pet_.get())) {
        source = pet_->detailAttributes();
    } else if (mgr->hasPetTemplate(pet_->getPetTypeID())) {
        source = mgr->getPetTemplateByID(pet_->getPetTypeID())->getTalentList();
    }
    // The number t is both the label's number and the attribute type looked for, so the two
    // numberings must stay aligned.
    for (int t = 3; t <= kLabels; ++t) {
        double value = 0;
        if (source != nullptr)
            for (kite::Object* o : source->items()) {
                const QX_DestinyAttribute* a = dynamic_cast<QX_DestinyAttribute*>(o);
                // The first entry of the type wins; later ones of the same type are not added up.
                // Entries of another class are passed over.
                if (a != nullptr && a->getType() == t) {
                    value = a->getValue();
                    break;
                }
            }
        // For these two types a value of 1200 is shown as 12%; for the others it is shown as 1200.
        if (t == 13 || t == 14)
            write(t, "%s%.0f%%", value / 100, false);
        else
            write(t, "%s%.0f", value, false);
    }
}

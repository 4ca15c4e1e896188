// The panel of a pet's detailed attributes ("res/cart_attribute_layer.ccbi"):
// "attribute1" to "attribute16" keep their layout captions and get the value
// appended: attack, hit points, then the value of each attribute type 3 to 16
// (13 and 14 as hundredths with a percent sign). The values come from the
// server's detail (a team pet) or the template's talents. "m_pNodeSize" sizes
// the panel. The pet is kept retained.
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PetData;
namespace kite {
class TtfLabel;
}

class QX_LayerPetAttibutes : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerPetAttibutes> {
public:
    static constexpr const char* kLayoutFile = "res/cart_attribute_layer.ccbi";
    static constexpr int kLabels = 16;

    // Null for a null pet or a layout that cannot be read.
    static QX_LayerPetAttibutes* create(QX_PetData* pet);
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    kite::TtfLabel* attribute(int n) const;  // 1 to 16

protected:
    QX_LayerPetAttibutes() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<QX_PetData> pet_;
    std::string captions_[kLabels];
    kite::TtfLabel* attribute1 = nullptr;
    kite::TtfLabel* attribute2 = nullptr;
    kite::TtfLabel* attribute3 = nullptr;
    kite::TtfLabel* attribute4 = nullptr;
    kite::TtfLabel* attribute5 = nullptr;
    kite::TtfLabel* attribute6 = nullptr;
    kite::TtfLabel* attribute7 = nullptr;
    kite::TtfLabel* attribute8 = nullptr;
    kite::TtfLabel* attribute9 = nullptr;
    kite::TtfLabel* attribute10 = nullptr;
    kite::TtfLabel* attribute11 = nullptr;
    kite::TtfLabel* attribute12 = nullptr;
    kite::TtfLabel* attribute13 = nullptr;
    kite::TtfLabel* attribute14 = nullptr;
    kite::TtfLabel* attribute15 = nullptr;
    kite::TtfLabel* attribute16 = nullptr;
    kite::Node* m_pNodeSize = nullptr;
};

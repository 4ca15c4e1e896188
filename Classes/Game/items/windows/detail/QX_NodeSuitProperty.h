// One bonus step of the suit panel, in the layout of its needed parts
// ("res/suit_node_2.ccbi" to "res/suit_node_6.ccbi"): up to four bonus texts,
// in the step's order, in the labels 1, 3, 2 and 4 (the unused ones hidden; a
// single text moves down by 15 points), and the not-activated mark.
// activate(true) colours label 1 by the star and gives the others its colour;
// activate(false) shows the mark and greys the four labels (200, 200, 200).
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_SuitActivateData;
namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeSuitProperty : public QX_ResWindow, public kite::LayoutDeclarationSource {
public:
    static constexpr int kFirstLayoutParts = 2;
    static constexpr int kLastLayoutParts = 6;
    static constexpr float kSingleTextDrop = 15.0f;

    using QX_ResWindow::init;
    // Null unless the step needs 2 to 6 parts.
    static QX_NodeSuitProperty* create(QX_SuitActivateData* step, unsigned char star);
    bool init(QX_SuitActivateData* step, unsigned char star);

    // The layout of the needed parts being read (the first before any).
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    // The five layouts' declarations.
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;
    // The layout file for a step needing that many parts (null outside 2 to 6).
    static const char* layoutFileFor(int parts);

    void activate(bool active);
    kite::Size getNodeSize() const;
    kite::TtfLabel* getLabel(int index) const;  // 1 to 4
    kite::Sprite* getUnActivatedMark() const { return m_pSpUnActivated; }

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_NodeSuitProperty() = default;

private:
    static const kite::LayoutDeclaration& declaration(int layout);

    kite::Node* m_pNodeSize = nullptr;  // nodes of the step's own layout
    kite::Sprite* m_pSpActivated = nullptr;
    kite::Sprite* m_pSpUnActivated = nullptr;
    kite::TtfLabel* m_pTTFProperty1 = nullptr;
    kite::TtfLabel* m_pTTFProperty2 = nullptr;
    kite::TtfLabel* m_pTTFProperty3 = nullptr;
    kite::TtfLabel* m_pTTFProperty4 = nullptr;
    int layout_ = 0;  // 0 to 4: the layout of 2 to 6 parts
    unsigned char star_ = 0;
};

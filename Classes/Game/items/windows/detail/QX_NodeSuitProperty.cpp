/*
 * Builds one step's bonus texts from a layout chosen by the number of parts the step needs, and
 * recolours them when the step is switched on or off. create() hands its arguments to init(),
 * which records layout_ before loading because layoutDeclaration() answers from it while the
 * layout is read. The star is kept from init() so that activate() can colour the texts later.
 */
#include "QX_NodeSuitProperty.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_SuitActivateData.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

namespace {
// Indexed by needed parts minus kFirstLayoutParts, the same numbering as layout_. Another entry
// also needs kLayoutCount and kLastLayoutParts raised.
const char* const kLayouts[] = {"res/suit_node_2.ccbi", "res/suit_node_3.ccbi", "res/suit_node_4.ccbi",
                                "res/suit_node_5.ccbi", "res/suit_node_6.ccbi"};
constexpr int kLayoutCount = 5;
}  // namespace

const kite::LayoutDeclaration& QX_NodeSuitProperty::declaration(int layout) {
    // The five layouts hold the same members.
    static const std::vector<kite::LayoutDeclaration> decls = [] {
        // The vector is filled once and not changed afterwards, so the addresses given out by
        // layoutDeclaration() and layoutDeclarations() stay valid.
        std::vector<kite::LayoutDeclaration> all;
        for (int i = 0; i < kLayoutCount; ++i)
            all.push_back(kite::LayoutDeclaration::Builder<QX_NodeSuitProperty>()
                              .member("m_pNodeSize", &QX_NodeSuitProperty::m_pNodeSize)
                              .member("m_pSpActivated", &QX_NodeSuitProperty::m_pSpActivated)
                              .member("m_pSpUnActivated", &QX_NodeSuitProperty::m_pSpUnActivated)
                              .member("m_pTTFProperty1", &QX_NodeSuitProperty::m_pTTFProperty1)
                              .member("m_pTTFProperty2", &QX_NodeSuitProperty::m_pTTFProperty2)
                              .member("m_pTTFProperty3", &QX_NodeSuitProperty::m_pTTFProperty3)
                              .member("m_pTTFProperty4", &QX_NodeSuitProperty::m_pTTFProperty4)
                              .build());
        return all;
    }();
    // An index outside 0 to 4 falls back to the first declaration instead of reading outside the
    // vector.
    return decls[static_cast<size_t>(layout >= 0 && layout < kLayoutCount ? layout : 0)];
}

const kite::LayoutDeclaration* QX_NodeSuitProperty::layoutDeclaration() const { return &declaration(layout_); }

std::vector<const kite::LayoutDeclaration*> QX_NodeSuitProperty::layoutDeclarations() const {
    std::vector<const kite::LayoutDeclaration*> all;
    for (int i = 0; i < kLayoutCount; ++i) all.push_back(&declaration(i));
    return all;
}

const char* QX_NodeSuitProperty::layoutFileFor(int parts) {
    // For example, 4 parts read kLayouts[4 - 2], the third file; 1 or 7 parts give null, which
    // makes init() fail.
    return parts >= kFirstLayoutParts && parts <= kLastLayoutParts ? kLayouts[parts - kFirstLayoutParts] : nullptr;
}

QX_NodeSuitProperty* QX_NodeSuitProperty::create(QX_SuitActivateData* step, unsigned char star) {
    return kite::createAutoreleased<QX_NodeSuitProperty>(step, star);
}

bool QX_NodeSuitProperty::init(QX_SuitActivateData* step, unsigned char star) {
    if (step == nullptr || layoutFileFor(step->getNeedAmount()) == nullptr) return false;
    if (!QX_ResWindow::init()) return false;
    layout_ = step->getNeedAmount() - kFirstLayoutParts;
    star_ = star;
    kite::Node* root = loadResource(layoutFileFor(step->getNeedAmount()));
    if (root == nullptr) return false;
    addChild(root);
    // The array order decides where texts go: with two attributes, labels 1 and 3 are filled and
    // labels 2 and 4 are hidden.
    kite::TtfLabel* labels[] = {m_pTTFProperty1, m_pTTFProperty3, m_pTTFProperty2, m_pTTFProperty4};
    const auto& attributes = step->getAttributes();
    for (size_t i = 0; i < 4; ++i) {
        if (labels[i] == nullptr) continue;
        const bool used = i < attributes.size();
        labels[i]->setVisible(used);
        if (used) labels[i]->setString(attributes[i]->getAttrDescribe().c_str());
    }
    // The drop is taken from the label's current place, so it may be applied only once per loaded
    // layout.
    if (attributes.size() == 1 && m_pTTFProperty1)
        m_pTTFProperty1->setPositionY(m_pTTFProperty1->position().y - kSingleTextDrop);
    return true;
}

kite::TtfLabel* QX_NodeSuitProperty::getLabel(int index) const {
    switch (index) {
        case 1: return m_pTTFProperty1;
        case 2: return m_pTTFProperty2;
        case 3: return m_pTTFProperty3;
        case 4: return m_pTTFProperty4;
        default: return nullptr;
    }
}

void QX_NodeSuitProperty::activate(bool active) {
    NSGameHelper::setShown(m_pSpUnActivated, !active);
    kite::TtfLabel* others[] = {m_pTTFProperty2, m_pTTFProperty3, m_pTTFProperty4};
    if (!active) {
        const kite::Color3B grey(200, 200, 200);
        if (m_pTTFProperty1) m_pTTFProperty1->setColor(grey);
        for (kite::TtfLabel* label : others)
            if (label) label->setColor(grey);
        return;
    }
    if (m_pTTFProperty1 == nullptr) return;
    // Label 1 must be coloured first, because the others copy the colour it ends up with.
    NSGameHelper::setColorByStar(m_pTTFProperty1, star_);
    for (kite::TtfLabel* label : others)
        if (label) label->setColor(m_pTTFProperty1->color());
}

kite::Size QX_NodeSuitProperty::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->contentSize() : kite::Size();
}

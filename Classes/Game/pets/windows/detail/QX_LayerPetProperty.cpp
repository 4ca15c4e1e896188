/*
 * Hosts the foldable sections on one scroll page, with openTag_ as the single record of which one
 * is open. A touched title reaches onClickNode, which changes openTag_, hands it to the sections
 * through onResetWnd and lets sort restack them by their new heights. The scroll offset is
 * corrected last, because it depends on the height that sort leaves on the page.
 */
#include "QX_LayerPetProperty.h"

#include "QX_NodeDeploy.h"
#include "QX_NodeEnterSkills.h"
#include "QX_NodePetAttibutes.h"
#include "QX_NodeRankSkills.h"
#include "QX_NodeSkills.h"
#include "QX_PetData.h"

QX_LayerPetProperty* QX_LayerPetProperty::create(const kite::Size& size, QX_PetData* pet, int mode) {
    if (pet == nullptr) return nullptr;
    return kite::createAutoreleased<QX_LayerPetProperty>(size, pet, mode);
}

bool QX_LayerPetProperty::init(const kite::Size& size, QX_PetData* pet, int mode) {
    if (!kite::Layer::init() || pet == nullptr) return false;
    pet_ = pet;
    scroll_ = kite::ScrollView::create(size);
    if (!scroll_) return false;
    scroll_->setDirection(kite::ScrollDirection::Vertical);
    addChild(scroll_.get());
    page_ = kite::Layer::create();
    // The order of adding matters: sort puts the last child on top, so the attributes lead the
    // page.
    QX_NodeDeploy* sections[] = {QX_NodeRankSkills::create(), QX_NodeSkills::create(), QX_NodeEnterSkills::create(),
                                 QX_NodePetAttibutes::create()};
    const int tags[] = {kRankSkills, kDestinies, kSkills, kAttributes};
    for (int i = 0; i < 4; ++i) {
        if (sections[i] == nullptr) continue;
        sections[i]->setQX_PetData(pet);
        page_->addChild(sections[i], 0, tags[i]);
    }
    page_->setContentSize(kite::Size(kWidth, kHeight));
    scroll_->setContainer(page_.get());
    // Opening builds content at once, so the sections must already have their pet. openTag_ is
    // still -1 here, so the mode opens its section instead of toggling it shut.
    onClickNode(mode);
    resetOffset();
    return true;
}

kite::Node* QX_LayerPetProperty::section(int tag) const { return page_ ? page_->childByTag(tag) : nullptr; }

void QX_LayerPetProperty::onClickNode(int tag) {
    openTag_ = tag == openTag_ ? -1 : tag;
    const float offsetY = scroll_ ? scroll_->contentOffset().y : 0;
    const float height = static_cast<float>(static_cast<int>(page_ ? page_->contentSize().height : 0));
    onResetWnd();
    // Old height 240, offset 60 and new height 540 give offset -240: offset plus height stays 300,
    // so the page's top edge does not move.
    if (scroll_ && page_) scroll_->setContentOffset(kite::Point(0, height + offsetY - page_->contentSize().height), false);
}

void QX_LayerPetProperty::onResetWnd() {
    if (!page_) return;
    for (kite::Node* child : page_->children())
        if (QX_NodeDeploy* s = dynamic_cast<QX_NodeDeploy*>(child)) s->setDeploy(openTag_);
    sort();
}

void QX_LayerPetProperty::sort() {
    if (!page_) return;
    float total = 0;
    for (kite::Node* child : page_->children()) total += child->contentSize().height;
    float placed = 0;
    const std::vector<kite::Node*> children(page_->children().begin(), page_->children().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->setPosition(page_->contentSize().width / 2, total - placed);
        placed += (*it)->contentSize().height;
    }
    page_->setContentSize(kite::Size(page_->contentSize().width, total));
}

void QX_LayerPetProperty::resetOffset() {
    if (scroll_ && page_) scroll_->setContentOffset(kite::Point(0, scroll_->viewSize().height - page_->contentSize().height), false);
}

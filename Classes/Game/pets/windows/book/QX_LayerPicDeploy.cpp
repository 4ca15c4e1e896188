/*
 * Builds one section per star inside a scroll view and lets at most one be open. A title touch
 * changes the open tag, hands it to the sections, restacks them by their new heights and scrolls
 * back to the top.
 */
#include "QX_LayerPicDeploy.h"

#include <vector>

#include "QX_NodeDeploy.h"
#include "QX_NodeEquipDeploy.h"
#include "QX_NodePetDeploy.h"
#include "QX_PetData.h"
#include "kite/scene/Layer.h"

QX_LayerPicDeploy* QX_LayerPicDeploy::create(const kite::Size& size, int kind) {
    return kite::createAutoreleased<QX_LayerPicDeploy>(size, kind);
}

bool QX_LayerPicDeploy::init(const kite::Size& size, int kind) {
    if (!kite::Layer::init()) return false;
    kind_ = kind;
    scroll_ = kite::ScrollView::create(size);
    if (!scroll_) return false;
    scroll_->setDirection(kite::ScrollDirection::Vertical);
    addChild(scroll_.get());
    page_ = kite::Layer::create();
    page_->setContentSize(kite::Size(kWidth, kHeight));
    for (int star = kFirstStar; star <= kLastStar; ++star) {
        // A kind other than kEquipment gets pet sections.
        QX_NodeStarDeploy* section = kind == kEquipment ? static_cast<QX_NodeStarDeploy*>(QX_NodeEquipDeploy::create())
                                                        : QX_NodePetDeploy::create();
        if (section == nullptr) continue;
        section->setData(static_cast<unsigned char>(star));
        page_->addChild(section, 0, star);
    }
    scroll_->setContainer(page_.get());
    // openTag_ is still -1 here, so this opens star 7; a second such call would close it.
    onClickNode(kLastStar);
    scrollToTop();
    return true;
}

void QX_LayerPicDeploy::onClickNode(int tag) {
    openTag_ = tag == openTag_ ? -1 : tag;
    onResetWnd();
    scrollToTop();
}

void QX_LayerPicDeploy::onResetWnd() {
    if (!page_) return;
    // Works on a copy of the child list, so the loop does not depend on the page's own list while
    // sections open and close.
    const std::vector<kite::Node*> children(page_->children().begin(), page_->children().end());
    for (kite::Node* child : children)
        if (QX_NodeDeploy* s = dynamic_cast<QX_NodeDeploy*>(child)) s->setDeploy(openTag_);
    sort();
}

void QX_LayerPicDeploy::sort() {
    if (!page_ || !scroll_) return;
    float total = 0;
    for (kite::Node* child : page_->children()) total += child->contentSize().height;
    const float width = scroll_->viewSize().width;
    float placed = 0;
    const std::vector<kite::Node*> children(page_->children().begin(), page_->children().end());
    // Sections were added from star 2 up, so the reverse walk puts star 7 on top. With star 7 at
    // height 300 and five others at 50, total is 550: star 7 goes to y 550, star 6 to 250.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->setPosition(width / 2, total - placed);
        placed += (*it)->contentSize().height;
    }
    page_->setContentSize(kite::Size(width, total));
}

void QX_LayerPicDeploy::scrollToTop() {
    // Lines up the page's top with the view's top: a view of 800 and a page of 1200 give offset
    // -400. It needs the height set by sort(), so it runs after it.
    if (scroll_ && page_) scroll_->setContentOffset(kite::Point(0, scroll_->viewSize().height - page_->contentSize().height), false);
}

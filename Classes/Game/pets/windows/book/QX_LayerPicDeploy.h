// A page of the picture book: a vertical scroll view of six star sections
// (stars 2 to 7, tagged with the star; kind 1 pets, 2 equipment), stacked from
// the top with star 7 first, at most one open. Star 7 opens first; touching
// the open section's title closes it, another one opens that one instead.
#pragma once

#include "QX_LayerDeploy.h"
#include "kite/ui/ScrollView.h"

class QX_LayerPicDeploy : public QX_LayerDeploy {
public:
    enum Kind { kPets = 1, kEquipment = 2 };
    static constexpr int kFirstStar = 2;
    static constexpr int kLastStar = 7;
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 1024;

    static QX_LayerPicDeploy* create(const kite::Size& size, int kind);
    void onClickNode(int tag) override;
    virtual bool init(const kite::Size& size, int kind);
    using kite::Layer::init;
    virtual void onResetWnd();
    void sort();

    int getKind() const { return kind_; }
    int getOpenTag() const { return openTag_; }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::Node* getPage() const { return page_.get(); }
    kite::Node* section(int star) const { return page_ ? page_->childByTag(star) : nullptr; }

protected:
    QX_LayerPicDeploy() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void scrollToTop();

    int kind_ = kPets;
    int openTag_ = -1;
    kite::RefPtr<kite::ScrollView> scroll_;
    kite::RefPtr<kite::Node> page_;
};

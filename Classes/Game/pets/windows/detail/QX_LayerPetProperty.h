// The scroll page below the pet detail card: four foldable sections stacked
// from the top (detailed attributes, skills, combined skills, evolution
// skills; tags 1 to 4), at most one open. The mode names the section that
// starts open. Opening or closing a section keeps the part of the page above
// it in place. The pet is kept retained.
#pragma once

#include "QX_LayerDeploy.h"
#include "kite/ui/ScrollView.h"

class QX_PetData;

class QX_LayerPetProperty : public QX_LayerDeploy {
public:
    enum Tags { kAttributes = 1, kSkills = 2, kDestinies = 3, kRankSkills = 4 };
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 1024;

    // Null for a null pet.
    static QX_LayerPetProperty* create(const kite::Size& size, QX_PetData* pet, int mode);
    virtual bool init(const kite::Size& size, QX_PetData* pet, int mode);
    using kite::Layer::init;
    void onClickNode(int tag) override;
    virtual void onResetWnd();
    void sort();
    void resetOffset();

    int getOpenTag() const { return openTag_; }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::Node* getPage() const { return page_.get(); }
    kite::Node* section(int tag) const;

protected:
    QX_LayerPetProperty() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<kite::ScrollView> scroll_;
    kite::RefPtr<kite::Node> page_;
    kite::RefPtr<QX_PetData> pet_;
    int openTag_ = -1;
};

// A foldable section: a title bar ("res/card_attribute_node_title.ccbi") over
// a content node that the section builds the first time it opens. Touching the
// title tells the nearest QX_LayerDeploy; the host then opens at most one
// section. Content nodes hang from their top centre.
//
// Members "m_pNodeContainer" (its first child is the content), "m_pTTFTitle",
// "m_pNodeSize" (the title's size), "m_pBackground", "m_pMenu1" (closed),
// "m_pMenu2" (open); menu handler "onClick".
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PetData;
namespace kite {
class MenuItem;
class NineSliceSprite;
class TtfLabel;
}  // namespace kite

class QX_NodeDeploy : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeDeploy> {
public:
    static constexpr const char* kLayoutFile = "res/card_attribute_node_title.ccbi";

    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    // Opens when the tag is this section's own, closes otherwise.
    virtual void setDeploy(int openTag);
    void onResetWnd() override;
    void setTitle(const char* text);
    void onClick(kite::Object* sender);

    void setQX_PetData(QX_PetData* pet);
    QX_PetData* getPetData() const { return pet_.get(); }
    bool isOpen() const { return open_; }
    kite::Node* getContent() const;
    kite::TtfLabel* getTitle() const { return m_pTTFTitle; }
    kite::Node* getContentHolder() const { return m_pNodeContainer; }

protected:
    QX_NodeDeploy() = default;
    // Builds the content into the holder; nothing when it cannot.
    virtual void buildContent() = 0;
    virtual const char* title() const = 0;
    void setContent(kite::Node* content);

    kite::RefPtr<QX_PetData> pet_;
    bool open_ = false;
    bool stretch_ = true;
    kite::Node* m_pNodeContainer = nullptr;
    kite::TtfLabel* m_pTTFTitle = nullptr;
    kite::Node* m_pNodeSize = nullptr;
    kite::Node* m_pBackground = nullptr;
    kite::MenuItem* m_pMenu1 = nullptr;
    kite::MenuItem* m_pMenu2 = nullptr;
};

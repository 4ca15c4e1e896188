/*
 * Draws a reward cell from a template id, a count and a frame flag, and can redraw it from those
 * values at any time. Init reads the layout, stores the values and hides the click holder before
 * it calls the virtual onResetWnd, so a derived cell draws its own content on the same path. The
 * holder's visibility is the click switch: enableClick changes it and onIconClicked tests it.
 * Detail pages and the suit effect are made on request, apart from the redraw.
 */
#include "QX_NodeItemBook.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {

// With no running scene, or no page, nothing is attached and the request ends quietly.
void addToScene(kite::Node* page, int z) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (page && scene) scene->addChild(page, z);
}

}  // namespace

// ---- Declarations

// The click menu lies inside "m_pNodeMenu"; a declared layout makes that holder
// the menu item itself, so hiding the holder hides the click as it does in the
// real layout.

kite::LayoutDeclaration QX_NodeItemBook::buildDeclaration(bool withSize) {
    kite::LayoutDeclaration::Builder<QX_NodeItemBook> builder;
    builder.member("m_pItemIcon", &QX_NodeItemBook::m_pItemIcon)
        .member("m_pItemFrame", &QX_NodeItemBook::m_pItemFrame)
        .member("m_pItemName", &QX_NodeItemBook::m_pItemName)
        .member("m_pSpriteDebris", &QX_NodeItemBook::m_pSpriteDebris)
        .member("m_pNodeMenu", &QX_NodeItemBook::m_pNodeMenu, kite::LayoutNodeKind::MenuItem)
        .on("onIconClicked");
    // Without this binding the pointer "size" stays null.
    if (withSize) builder.member("size", &QX_NodeItemBook::size);
    return builder.menuHandler("onIconClicked", &QX_NodeItemBook::onIconClicked).build();
}

const kite::LayoutDeclaration& QX_NodeItemBook::declaration() {
    static const kite::LayoutDeclaration decl = buildDeclaration(false);
    return decl;
}

const kite::LayoutDeclaration& QX_NodeItemBook::declarationWithSize() {
    static const kite::LayoutDeclaration decl = buildDeclaration(true);
    return decl;
}

// ---- QX_NodeItemBook

QX_NodeItemBook* QX_NodeItemBook::create(unsigned short templateId, unsigned int count, bool circle) {
    return make<QX_NodeItemBook>(templateId, count, circle);
}

// The redraw reports nothing back, so an unknown template still gives a cell; only the window or
// its layout can make this fail.
bool QX_NodeItemBook::init(unsigned short templateId, unsigned int count, bool circle) {
    if (!QX_ResWindow::init()) return false;
    // layoutFile() is virtual, so a derived cell can name another layout and keep the rest of
    // these steps.
    kite::Node* root = loadResource(layoutFile());
    if (root == nullptr) return false;
    addChild(root);
    templateId_ = templateId;
    count_ = count;
    circle_ = circle;
    NSGameHelper::setShown(m_pNodeMenu, false);
    onResetWnd();
    return true;
}

// Appends to the text now in the label, so it belongs right after a fresh name: with count 3, "A"
// becomes "A*3", and a second call would give "A*3*3".
void QX_NodeItemBook::appendCount() {
    if (count_ == 0 || m_pItemName == nullptr) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "*%u", count_);
    m_pItemName->setString((std::string(m_pItemName->string()) + buf).c_str());
}

void QX_NodeItemBook::onResetWnd() {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(templateId_);
    NSGameHelper::setShown(m_pSpriteDebris, tmpl != nullptr && tmpl->getIsDebris());
    // A false result ends the redraw before this method writes the name; the lines below count on
    // a template having been found.
    if (!NSGameHelper::setItemIconDetailByTid(templateId_, 0, m_pItemIcon, nullptr, m_pItemFrame, circle_)) return;
    if (m_pItemName == nullptr) return;
    // The name is written once, with its count: the label measures it once.
    std::string name = tmpl->getItemName();
    if (count_ != 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "*%u", count_);
        name += buf;
    }
    m_pItemName->setString(name.c_str());
    NSGameHelper::setColorByStar(m_pItemName, tmpl->getItemStar());
}

void QX_NodeItemBook::enableClick(bool enable) {
    NSGameHelper::setShown(m_pNodeMenu, enable);
}

void QX_NodeItemBook::onIconClicked(kite::Object*) {
    if (m_pNodeMenu && !m_pNodeMenu->isVisible()) return;  // clicks only after enableClick(true)
    showItemDetail();
}

void QX_NodeItemBook::showItemDetail() { addToScene(QX_LayerItemDetail::createByType(templateId_), kDetailZ); }

void QX_NodeItemBook::showPetDetail() { addToScene(QX_LayerPetDetail::create(templateId_, 1), kDetailZ); }

// The tag marks the effect as present, so a repeated call adds no second one.
void QX_NodeItemBook::activateSuitEffective() {
    if (m_pItemFrame == nullptr || m_pItemFrame->childByTag(kSuitEffectTag) != nullptr) return;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* effect = reader ? reader->readNodeGraphFromFile(kSuitEffectFile) : nullptr;
    if (effect == nullptr) return;
    if (reader->timelineManager()) reader->timelineManager()->runSequence("Default Timeline");
    const kite::Size frame = m_pItemFrame->contentSize();
    // The position is in the frame's own coordinates, so half its size is the centre: a 100 by 80
    // frame puts the effect at 50, 40.
    effect->setPosition(frame.width / 2, frame.height / 2);
    m_pItemFrame->addChild(effect, 1, kSuitEffectTag);
}

void QX_NodeItemBook::unActivateSuitEffective() {
    if (m_pItemFrame == nullptr) return;
    if (kite::Node* effect = m_pItemFrame->childByTag(kSuitEffectTag)) m_pItemFrame->removeChild(effect);
}

/*
 * Draws a banner for one function type and forwards its click to the function registry. create()
 * first initialises the banner, which loads the layout and binds the nodes, and then calls
 * setType(), which takes picture, text and click state from the function item. A click starts an
 * action that runs goChapter() instead of opening the feature straight from the menu handler.
 * getUnitSize() measures a temporary banner and keeps the result in file-level state shared by all
 * banners.
 */
#include "QX_NodeBannerEntry.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_BaseHooks.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionItem.h"
#include "QX_FunctionMgr.h"
#include "QX_TutorialGuide.h"
#include "kite/actions/CallAction.h"
#include "kite/base/Singletons.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"

namespace {
// A negative width means that the size has not been measured yet.
kite::Size g_unitSize(-1, -1);
// Set once the reset callback is registered. resetUnitSize() leaves it true, so the callback is
// not registered again.
bool g_unitSizeReset = false;
}  // namespace

const kite::LayoutDeclaration& QX_NodeBannerEntry::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeBannerEntry>()
                                                    .member("m_pNodeSize", &QX_NodeBannerEntry::m_pNodeSize)
                                                    .size(600.0f, 180.0f)
                                                    .member("scroller", &QX_NodeBannerEntry::scroller)
                                                    .member("m_pMenuItemImage", &QX_NodeBannerEntry::m_pMenuItemImage)
                                                    .on("onChapterClicked")
                                                    .member("m_pDesLabel", &QX_NodeBannerEntry::m_pDesLabel)
                                                    .menuHandler("onChapterClicked",
                                                                 &QX_NodeBannerEntry::onChapterClickedHandler)
                                                    .timeline("Default Timeline", 1.0f)
                                                    .timeline("normal", 1.0f)
                                                    .build();
    return decl;
}

QX_NodeBannerEntry* QX_NodeBannerEntry::create(int type) { return make<QX_NodeBannerEntry>(type); }

QX_NodeBannerEntry::QX_NodeBannerEntry() = default;
QX_NodeBannerEntry::~QX_NodeBannerEntry() = default;

bool QX_NodeBannerEntry::init() {
    if (!CCFunctionWnd::init()) return false;
    if (NSGameHelper::addLayoutWithTimelines(this, kLayout, timelines_) == nullptr) return false;
    // Touches that land on the button can still reach listeners behind it.
    if (scroller) scroller->setSwallowsTouches(false);
    if (m_pMenuItemImage) m_pMenuItemImage->setPressScaling(false);
    return true;
}

bool QX_NodeBannerEntry::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    storeDataSource(dataSource);
    return true;
}

void QX_NodeBannerEntry::setType(int type) {
    type_ = type;
    onResetWnd();
}

void QX_NodeBannerEntry::onResetWnd() {
    QX_FunctionItem* item = QX_FunctionEntranceWnd::functionItemOf(type_);
    // A type without an item leaves picture, text and enabled_ as they were; a new banner then
    // stays disabled, because enabled_ starts false.
    if (item == nullptr) return;
    // The frames must be in the cache before setItemImage() runs, since it looks the name up
    // there.
    QX_FunctionConfigure::getInstance()->loadResource2SpriteCache();
    if (item->getNeedLevel() != 0) {
        setItemImage(item->getEnableFile().c_str());
        setEnable();
    } else {
        setItemImage(item->getDisableFile().c_str());
        setDisable();
    }
    NSGameHelper::setText(m_pDesLabel, item->getDes());
}

void QX_NodeBannerEntry::setEnable() { enabled_ = true; }
void QX_NodeBannerEntry::setDisable() { enabled_ = false; }

bool QX_NodeBannerEntry::setItemImage(const char* name) {
    // A null name or a frame that is not cached keeps the current picture and returns false.
    if (name == nullptr || !kite::SpriteFrameCache::getInstance()->hasFrame(name)) return false;
    NSGameHelper::setMenuItemImage4AllState(m_pMenuItemImage.get(), name);
    return true;
}

kite::ObjectHandler QX_NodeBannerEntry::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    // Null tells the layout reader that this object has no handler for the name or target.
    if (target != this || handlerName == nullptr) return nullptr;
    return declaration().menuHandler(handlerName);
}

void QX_NodeBannerEntry::onChapterClicked(kite::Object*) {
    if (!enabled_) return;
    runAction(kite::CallAction::create(this, KITE_CALL(QX_NodeBannerEntry::goChapter)));
}

void QX_NodeBannerEntry::goChapter() {
    // The tutorial step is completed before goFunction(), and also when the registry does not
    // exist.
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->completeOpenStep();
    if (QX_FunctionMgr::isAlive()) QX_FunctionMgr::getInstance()->goFunction(type_, this);
}

void QX_NodeBannerEntry::showActivities(bool on) {
    if (timelines_) timelines_->runSequence(on ? "Default Timeline" : "normal");
}

kite::Size QX_NodeBannerEntry::getUnitSize() {
    if (!g_unitSizeReset) {
        g_unitSizeReset = true;
        kite::Singletons::registerReset("QX_NodeBannerEntry", [] { QX_NodeBannerEntry::resetUnitSize(); });
    }
    if (g_unitSize.width < 0) {
        // adopt() takes over the reference from new, so the probe is released at the end of this
        // block. It gets no type, because only the layout's size node matters.
        auto probe = kite::RefPtr<QX_NodeBannerEntry>::adopt(new QX_NodeBannerEntry());
        // If the layout fails or has no size node, the width stays -1: the caller gets (-1, -1)
        // and the next call measures again.
        if (probe->init() && probe->m_pNodeSize) g_unitSize = probe->m_pNodeSize->contentSize();
    }
    return g_unitSize;
}

void QX_NodeBannerEntry::resetUnitSize() { g_unitSize = kite::Size(-1, -1); }

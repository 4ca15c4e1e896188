/*
 * Shows one function as an icon and passes a click on it to the function registry. init() reads
 * the layout, which binds the public node members and yields the timelines. setType() then fills
 * in name and picture from the function item, so it has to come after init(). setAttention()
 * switches the effect and the event marks together, while showBadge() works on nodes of its own.
 */
#include "QX_NodeHoverEntry.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionItem.h"
#include "QX_FunctionMgr.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"

const kite::LayoutDeclaration& QX_NodeHoverEntry::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeHoverEntry>()
                                                    .member("scroller", &QX_NodeHoverEntry::scroller)
                                                    .member("m_pMenuItemImage", &QX_NodeHoverEntry::m_pMenuItemImage)
                                                    .on("onEntranceClicked")
                                                    .member("m_pNameLabel", &QX_NodeHoverEntry::m_pNameLabel)
                                                    .member("m_pNodeFlag1", &QX_NodeHoverEntry::m_pNodeFlag1)
                                                    .member("m_pTxtFlag1", &QX_NodeHoverEntry::m_pTxtFlag1)
                                                    .member("m_pNodeFlag2", &QX_NodeHoverEntry::m_pNodeFlag2)
                                                    .member("m_pTxtFlag2", &QX_NodeHoverEntry::m_pTxtFlag2)
                                                    .member("m_pNodeEvent", &QX_NodeHoverEntry::m_pNodeEvent)
                                                    .member("m_pNodeEvent2", &QX_NodeHoverEntry::m_pNodeEvent2)
                                                    .menuHandler("onEntranceClicked",
                                                                 &QX_NodeHoverEntry::onEntranceClickedHandler)
                                                    .timeline("new", 1.0f)
                                                    .build();
    return decl;
}

QX_NodeHoverEntry::QX_NodeHoverEntry() = default;
QX_NodeHoverEntry::~QX_NodeHoverEntry() = default;

bool QX_NodeHoverEntry::init() {
    if (!CCFunctionWnd::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    // Passing this as the owner lets the reader bind the members and the click handler named in
    // declaration(); until then the node pointers are null.
    kite::Node* root = reader->readNodeGraphFromFile(kLayout, this);
    if (root == nullptr) return false;
    addChild(root);
    NSGameHelper::setShown(m_pNodeEvent, false);
    // Taken from the reader before it goes out of scope; setEff() needs it to run a sequence.
    timelines_ = reader->timelineManager();
    return true;
}

bool QX_NodeHoverEntry::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    storeDataSource(dataSource);
    return true;
}

void QX_NodeHoverEntry::setType(int type) {
    type_ = type;
    onResetWnd();
}

void QX_NodeHoverEntry::onResetWnd() {
    QX_FunctionItem* item = QX_FunctionEntranceWnd::functionItemOf(type_);
    // A type without an item keeps the name and picture shown before.
    if (item == nullptr) return;
    // Name and picture are both set by frame name, so their frames have to be loaded first.
    QX_FunctionConfigure::getInstance()->loadResource2SpriteCache();
    NSGameHelper::setSpriteFrameWithFrameCache(m_pNameLabel.get(), item->getNameEnable().c_str());
    // An empty file name keeps the current picture instead of looking up a frame without a name.
    const std::string picture = item->getEnableFile();
    if (!picture.empty()) NSGameHelper::setMenuItemImage4AllState(m_pMenuItemImage.get(), picture.c_str());
}

kite::ObjectHandler QX_NodeHoverEntry::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    // Only handlers aimed at this entry are resolved; for any other target the answer is null.
    if (target != this || handlerName == nullptr) return nullptr;
    return declaration().menuHandler(handlerName);
}

void QX_NodeHoverEntry::onEntranceClicked(kite::Object*) {
    // The isAlive() test makes a click do nothing while there is no registry.
    if (QX_FunctionMgr::isAlive()) QX_FunctionMgr::getInstance()->goFunction(type_, this);
}

void QX_NodeHoverEntry::setEff(bool on) {
    // Repeating the current state does nothing, so a second setEff(true) does not start the
    // timeline over.
    if (on == eff_) return;
    eff_ = on;
    if (on) {
        if (timelines_) timelines_->runSequence("new");
    } else {
        stopAllActions();
    }
}

void QX_NodeHoverEntry::setAttention(bool on) {
    // setEff() returns early when the state is unchanged, but the two marks below are set on each
    // call.
    setEff(on);
    NSGameHelper::setShown(m_pNodeEvent, on);
    NSGameHelper::setShown(m_pNodeEvent2, on);
}

void QX_NodeHoverEntry::showBadge(int count) {
    // The count is shown as it is: showBadge(0) displays "0" and does not hide the badge.
    NSGameHelper::setShown(m_pNodeFlag2, true);
    NSGameHelper::setText(m_pTxtFlag2, std::to_string(count));
}

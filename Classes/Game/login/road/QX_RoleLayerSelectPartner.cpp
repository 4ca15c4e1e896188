/*
 * Runs a carousel of three partner views and sends the chosen type id to the role-creation window.
 * init() loads the layout, starts the opening animation, makes the choice timelines loop, reads
 * the configured ids and then shows the starting view. The arrows change index_ and call reset(),
 * which turns it into a view number from 1 to 3 for show(). The id sent on confirmation is looked
 * up by index_, not by the view number.
 */
#include "QX_RoleLayerSelectPartner.h"

#include <cerrno>
#include <cstdlib>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerAnimation.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_RoleXml.h"
#include "QX_SceneRoleCreate.h"
#include "QX_XmlReader.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/ui/MenuItem.h"

namespace {

const char* const kChoose[] = {"choose1", "choose2", "choose3"};
// Indexed by view number minus one, like kChoose: view 2 takes the second tint and plays
// "choose2".
const kite::Color3B kTints[] = {kite::Color3B(255, 255, 255), kite::Color3B(0, 255, 239), kite::Color3B(0, 237, 115)};

}  // namespace

const kite::LayoutDeclaration& QX_RoleLayerSelectPartner::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_RoleLayerSelectPartner>()
            .member("m_pBackground", &QX_RoleLayerSelectPartner::m_pBackground)
            .member("m_pNodePartner1", &QX_RoleLayerSelectPartner::m_pNodePartner1)
            .member("m_pNodePartner2", &QX_RoleLayerSelectPartner::m_pNodePartner2)
            .member("m_pNodePartner3", &QX_RoleLayerSelectPartner::m_pNodePartner3)
            .member("m_pMenuItemImageLeft", &QX_RoleLayerSelectPartner::m_pMenuItemImageLeft)
            .on("onLeftClicked")
            .member("m_pMenuItemImageRight", &QX_RoleLayerSelectPartner::m_pMenuItemImageRight)
            .on("onRightClicked")
            .member("m_pNodeClose", &QX_RoleLayerSelectPartner::m_pNodeClose)
            .menuHandler("onCloseClick", &QX_RoleLayerSelectPartner::onCloseClick)
            .menuHandler("onLeftClicked", &QX_RoleLayerSelectPartner::onLeftClicked)
            .menuHandler("onRightClicked", &QX_RoleLayerSelectPartner::onRightClicked)
            .controlHandler("onEnterClicked", &QX_RoleLayerSelectPartner::onEnterClicked)
            .timeline("choose1", 1.0f)
            .timeline("choose2", 1.0f)
            .timeline("choose3", 1.0f)
            .build();
    return decl;
}

kite::Node* QX_RoleLayerSelectPartner::readWithTimelines(QX_ResWindow* window, const char* file,
                                                          kite::RefPtr<kite::TimelineManager>& timelines) {
    if (file == nullptr) return nullptr;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    if (!reader) return nullptr;
    kite::Node* root = reader->readNodeGraphFromFile(file, window);
    // The manager belongs to the reader, which goes away with this function, so the caller's
    // reference is what keeps it for later runSequence() calls. It is handed over even when the
    // root is null.
    timelines = reader->timelineManager();
    return root;
}

kite::Node* QX_RoleLayerSelectPartner::loadResource(const char* file) {
    return readWithTimelines(this, file, timelines_);
}

bool QX_RoleLayerSelectPartner::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    if (root != nullptr) addChild(root);
    runAnimation();
    // Has to follow loadResource(), which fills timelines_, and precede reset(), so the first
    // timeline started is already chained to itself.
    repeatChoiceTimelines(timelines_.get());
    loadConfig();
    index_ = 2;
    reset();
    return true;
}

void QX_RoleLayerSelectPartner::runAnimation() {
    QX_SceneRoleCreate::declareAnimationLayout();
    if (QX_LayerAnimation* animation = QX_LayerAnimation::create(QX_SceneRoleCreate::kAnimationLayout)) {
        // The high z-order draws the opening animation above the layout and the touch blocker,
        // both added at the default order.
        addChild(animation, 100);
        animation->runAnimationWithCallBack("2", this, KITE_NODE_CALL(QX_RoleLayerSelectPartner::onAnimationEnd));
    }
}

void QX_RoleLayerSelectPartner::onAnimationEnd(kite::Node* animation) {
    if (animation != nullptr) animation->removeFromParent(true);
}

// Walks the element children of the root and collects one id for each "pet" that has a valid
// "typeid". A missing file or a different root gives an empty list, and loadConfig() then reports
// the shortfall.
std::vector<unsigned short> QX_RoleLayerSelectPartner::readFirstCards() {
    std::vector<unsigned short> ids;
    QX_RoleXml::Doc doc(QX_XmlReader::readXml(kFirstCardFile));
    xmlNode* root = doc.root();
    if (root == nullptr || !QX_RoleXml::named(root, "petlist")) {
        QX_LOG("%s: no petlist", kFirstCardFile);
        return ids;
    }
    for (xmlNode* n = root->children; n != nullptr; n = n->next) {
        if (!QX_RoleXml::isElement(n) || !QX_RoleXml::named(n, "pet")) continue;
        for (xmlAttr* a = n->properties; a != nullptr; a = a->next) {
            if (!QX_RoleXml::named(a, "typeid")) continue;
            const std::string text = QX_RoleXml::value(a);
            char* end = nullptr;
            // strtol sets errno on overflow but does not clear it on success, so an old error
            // would otherwise reject a good id.
            errno = 0;
            const long v = std::strtol(text.c_str(), &end, 10);
            // The whole text must be a decimal number from 0 to 65535. "12a" stops at 'a' and is
            // refused by the *end test; "70000" parses but fails the upper bound, which keeps the
            // cast below from wrapping it to 4464.
            if (text.empty() || *end != '\0' || errno != 0 || v < 0 || v > 0xFFFF)
                QX_LOG("%s: the type id \"%s\" is skipped", kFirstCardFile, text.c_str());
            else
                ids.push_back(static_cast<unsigned short>(v));
            break;
        }
    }
    return ids;
}

void QX_RoleLayerSelectPartner::repeatChoiceTimelines(kite::TimelineManager* timelines) {
    if (timelines == nullptr) return;
    for (const char* name : kChoose) {
        // A layout without one of the timelines is left as it is, so no sequence with an invented
        // duration gets added.
        if (!timelines->hasSequence(name)) continue;
        timelines->addSequence(kite::LayoutTimeline{name, timelines->sequenceDuration(name), name, false});
    }
}

void QX_RoleLayerSelectPartner::loadConfig() {
    typeIds_ = readFirstCards();
    // There are three views, so surplus ids are dropped. With fewer than three the list stays
    // short and onEnterClicked() refuses the indexes beyond it.
    if (typeIds_.size() > 3) typeIds_.resize(3);
    if (typeIds_.size() < 3) QX_LOG("%s: %zu partners of 3", kFirstCardFile, typeIds_.size());
}

void QX_RoleLayerSelectPartner::showClose(bool shown) {
    NSGameHelper::setShown(m_pNodeClose, shown);
}

// The partner must be 1 to 3, since it indexes the tint and timeline tables without a check.
// Without a timeline manager nothing changes, and shown_ keeps its old value.
void QX_RoleLayerSelectPartner::show(int partner) {
    if (!timelines_) return;
    kite::Node* nodes[] = {m_pNodePartner1, m_pNodePartner2, m_pNodePartner3};
    for (int i = 0; i < 3; ++i)
        NSGameHelper::setShown(nodes[i], i == partner - 1);
    if (m_pBackground != nullptr) m_pBackground->setColor(kTints[partner - 1]);
    timelines_->runSequence(kChoose[partner - 1]);
    shown_ = partner;
}

void QX_RoleLayerSelectPartner::selectPartner1() { show(1); }
void QX_RoleLayerSelectPartner::selectPartner2() { show(2); }
void QX_RoleLayerSelectPartner::selectPartner3() { show(3); }

void QX_RoleLayerSelectPartner::reset() {
    // Starting at index 2 with view 2, a right click wraps to index 0 and shows view 3, and the
    // next one goes to index 1 and view 1. A left click from the start goes to index 1 and view 1.
    switch (index_) {
        case 0: selectPartner3(); break;
        case 1: selectPartner1(); break;
        default: selectPartner2(); break;
    }
}

void QX_RoleLayerSelectPartner::onRightClicked(kite::Object*) {
    index_ = index_ >= 2 ? 0 : index_ + 1;
    reset();
}

void QX_RoleLayerSelectPartner::onLeftClicked(kite::Object*) {
    index_ = index_ <= 0 ? 2 : index_ - 1;
    reset();
}

void QX_RoleLayerSelectPartner::onEnterClicked(kite::Object*, unsigned int) {
    // The size test also covers a short configuration: with two ids, index 2 is logged and nothing
    // is sent.
    if (index_ < 0 || static_cast<size_t>(index_) >= typeIds_.size()) {
        QX_LOG("QX_RoleLayerSelectPartner: no partner is configured at index %d", index_);
        return;
    }
    // This window can sit several levels below the role-creation window, so the search climbs
    // until the cast succeeds and stops at that nearest match.
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_SceneRoleCreate* page = dynamic_cast<QX_SceneRoleCreate*>(n)) {
            page->onMonsterSeleted(typeIds_[static_cast<size_t>(index_)]);
            return;
        }
    }
    QX_LOG("QX_RoleLayerSelectPartner: no role-creation window above");
}

void QX_RoleLayerSelectPartner::onCloseClick(kite::Object*) {
    popWindow(false);
}

#include "QX_NodeServerZone.h"

#include "NSGameHelperNodes.h"
#include "QX_LayerServerPanel.h"
#include "QX_Log.h"
#include "kite/base/Singletons.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"

namespace {
bool g_sizeMeasured = false;
kite::Size g_size;

}  // namespace

const kite::LayoutDeclaration& QX_NodeServerZone::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_NodeServerZone>()
            .member("size", &QX_NodeServerZone::size)
            .member("m_pBeginServerZone", &QX_NodeServerZone::m_pBeginServerZone)
            .member("m_pEndServerZone", &QX_NodeServerZone::m_pEndServerZone)
            .member("m_pNodeMenu", &QX_NodeServerZone::m_pNodeMenu)
            .member("m_pNodeSelect", &QX_NodeServerZone::m_pNodeSelect)
            .member("m_pMenuImage", &QX_NodeServerZone::m_pMenuImage)
            .on("onServerZoneClicked")
            .menuHandler("onServerZoneClicked", &QX_NodeServerZone::onServerZoneClicked)
            .build();
    return decl;
}

QX_NodeServerZone* QX_NodeServerZone::create(int first, int last) {
    QX_NodeServerZone* zone = create();
    if (zone != nullptr) zone->setDetail(first, last);
    return zone;
}

bool QX_NodeServerZone::init() {
    if (!QX_ResWindow::init()) return false;
    setContentSize(kite::Size());
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    if (m_pNodeMenu != nullptr) m_pNodeMenu->setSwallowsTouches(false);
    if (kite::SpriteMenuItem* image = dynamic_cast<kite::SpriteMenuItem*>(m_pMenuImage)) image->setPressScaling(false);
    if (size != nullptr) setContentSize(size->contentSize());
    select(false);
    return true;
}

void QX_NodeServerZone::setDetail(int first, int last) {
    first_ = static_cast<unsigned short>(first);
    last_ = static_cast<unsigned short>(last);
    NSGameHelper::setNumber(m_pBeginServerZone, first);
    NSGameHelper::setNumber(m_pEndServerZone, last);
}

void QX_NodeServerZone::select(bool selected) {
    selected_ = selected;
    NSGameHelper::setShown(m_pNodeSelect, selected);
}

bool QX_NodeServerZone::isSelected() const { return selected_; }

void QX_NodeServerZone::onServerZoneClicked(kite::Object*) {
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_LayerServerPanel* panel = dynamic_cast<QX_LayerServerPanel*>(n)) {
            panel->selectRange(first_, last_);
            return;
        }
    }
    QX_LOG("QX_NodeServerZone: no server panel above the tab");
}

kite::Size QX_NodeServerZone::getWndSize() {
    if (!g_sizeMeasured) {
        kite::Singletons::registerReset("QX_NodeServerZone.size", [] { g_sizeMeasured = false; });
        kite::RefPtr<QX_NodeServerZone> probe(create());
        g_size = probe && probe->size ? probe->size->contentSize() : kite::Size();
        if (g_size.width <= 0 || g_size.height <= 0) g_size = kite::Size(kFallbackWidth, kFallbackHeight);
        g_sizeMeasured = true;
    }
    return g_size;
}

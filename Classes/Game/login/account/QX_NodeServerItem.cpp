#include "QX_NodeServerItem.h"

#include <cstdio>

#include "NSGameHelperNodes.h"
#include "QX_LayerFirstLogin.h"
#include "kite/base/Singletons.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

namespace {
bool g_sizeMeasured = false;
kite::Size g_size;
}  // namespace

const kite::LayoutDeclaration& QX_NodeServerItem::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_NodeServerItem>()
            .member("m_pSize", &QX_NodeServerItem::m_pSize)
            .member("m_pServerName", &QX_NodeServerItem::m_pServerName)
            .member("m_pServerID", &QX_NodeServerItem::m_pServerID)
            .member("m_pMenu", &QX_NodeServerItem::m_pMenu)
            .member("m_pNodeServerState1", &QX_NodeServerItem::m_pNodeServerState1)
            .member("m_pNodeServerState2", &QX_NodeServerItem::m_pNodeServerState2)
            .member("m_pNodeServerState3", &QX_NodeServerItem::m_pNodeServerState3)
            .menuHandler("onServerClicked", &QX_NodeServerItem::onServerClicked)
            .build();
    return decl;
}

QX_NodeServerItem* QX_NodeServerItem::create(int id, const std::string& name, int status) {
    QX_NodeServerItem* item = create();
    if (item != nullptr) item->setServerInfo(id, name, status);
    return item;
}

bool QX_NodeServerItem::init() {
    if (!QX_ResWindow::init()) return false;
    setContentSize(kite::Size());
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    if (m_pMenu != nullptr) m_pMenu->setSwallowsTouches(false);
    if (m_pSize != nullptr) setContentSize(m_pSize->contentSize());
    return true;
}

kite::Node* QX_NodeServerItem::getStateNode(int i) const {
    switch (i) {
        case 1: return m_pNodeServerState1;
        case 2: return m_pNodeServerState2;
        case 3: return m_pNodeServerState3;
        default: return nullptr;
    }
}

void QX_NodeServerItem::showState(int status, kite::Node* state1, kite::Node* state2, kite::Node* state3) {
    kite::Node* nodes[3] = {state1, state2, state3};
    for (kite::Node* n : nodes) {
        NSGameHelper::setShown(n, false);
    }
    kite::Node* shown = status == 1 ? state3 : status == 2 ? state2 : state1;
    NSGameHelper::setShown(shown, true);
}

void QX_NodeServerItem::setServerInfo(int id, const std::string& name, int status) {
    id_ = static_cast<unsigned short>(id);
    char text[32];
    std::snprintf(text, sizeof(text), "%d区", id);
    NSGameHelper::setText(m_pServerID, text);
    NSGameHelper::setText(m_pServerName, name);
    showState(status, m_pNodeServerState1, m_pNodeServerState2, m_pNodeServerState3);
}

void QX_NodeServerItem::onServerClicked(kite::Object*) { QX_LayerFirstLogin::chooseServer(id_, this); }

kite::Size QX_NodeServerItem::getWndSize() {
    if (!g_sizeMeasured) {
        kite::Singletons::registerReset("QX_NodeServerItem.size", [] { g_sizeMeasured = false; });
        kite::RefPtr<QX_NodeServerItem> probe(create());
        g_size = probe && probe->m_pSize ? probe->m_pSize->contentSize() : kite::Size();
        if (g_size.width <= 0 || g_size.height <= 0) g_size = kite::Size(kFallbackWidth, kFallbackHeight);
        g_sizeMeasured = true;
    }
    return g_size;
}

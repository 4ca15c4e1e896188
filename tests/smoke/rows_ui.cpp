// Smoke rows of the UI framework: the base window, the message boxes, the touch
// blocker, the animation layer, the scroll message box, the table cell, the
// window that reads any layout and the layout reader of the code generator.
#include "CcbWindowClass.h"
#include "QX_CcbAutoMemberWnd.h"
#include "QX_LayerAnimation.h"
#include "QX_LayerScrollMessage.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MessageBox5.h"
#include "QX_MessageEditDeleate.h"
#include "QX_ResWindow.h"
#include "QX_TableCell.h"
#include "SmokeTable.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/scene/Scene.h"

namespace {

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

// The newest child of the running scene of class T (the boxes the service adds itself).
template <class T>
T* newest(smoke::Context& c) {
    // There is no break on a match: a later match replaces an earlier one, so with two boxes of
    // class T among the children the second is returned. Only direct children are looked at, and
    // the result stays null when none fits.
    T* found = nullptr;
    for (kite::Node* child : c.scene()->children())
        if (T* t = dynamic_cast<T*>(child)) found = t;
    return found;
}

// The edit box wants a delegate for its text, and this one drops what it is given. It is a
// kite::Object as well, so that the context can keep it alive by reference count.
class TextSink : public kite::Object, public QX_MessageEditDeleate {
public:
    void setString(const char*) override {}
};

}  // namespace

QX_SMOKE_WINDOW(QX_ResWindow, "", [](smoke::Context&) -> kite::Node* { return QX_ResWindow::create(); });

QX_SMOKE_WINDOW(QX_MessageBox2, "one button", [](smoke::Context& c) -> kite::Node* {
    // This overload returns the box, so the row can pass it on without searching the scene with
    // newest().
    return messages()->showMessage("提示", "确认内容", "确定", c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject));
}).hidden({"onConfirmClicked", "onBackClicked"});

QX_SMOKE_WINDOW(QX_MessageBox2, "two buttons", [](smoke::Context& c) -> kite::Node* {
    smoke::Sink* s = c.sink();
    return messages()->showMessage("提示", "确认内容", "确定", "取消", s, KITE_OBJECT_CALL(smoke::Sink::onObject),
                                   KITE_OBJECT_CALL(smoke::Sink::onObject));
}).hidden({"onConfirmClicked2"});

QX_SMOKE_WINDOW(QX_MessageBox3, "waiting", [](smoke::Context& c) -> kite::Node* {
    // The box is taken from the scene, not from the call, so it has to be a child of the running
    // scene by the time showMessage returns. If it were added later, newest() would give null.
    messages()->showMessage("请稍候", 15.0f);
    return newest<QX_MessageBox3>(c);
});

QX_SMOKE_WINDOW(QX_MessageBox3, "blocking", [](smoke::Context& c) -> kite::Node* {
    messages()->showMessage(2.0f);
    return newest<QX_MessageBox3>(c);
});

QX_SMOKE_WINDOW(QX_MessageBox3, "waiting with a callback", [](smoke::Context& c) -> kite::Node* {
    messages()->showMessage("请稍候", 0.05f, c.sink(), KITE_CALL(smoke::Sink::onCall));
    return newest<QX_MessageBox3>(c);
});

QX_SMOKE_WINDOW(QX_MessageBox4, "", [](smoke::Context& c) -> kite::Node* {
    // The argument list decides the class: a text alone gives a QX_MessageBox4, while a text
    // followed by a number gives the QX_MessageBox3 of the rows above. The template argument of
    // newest() has to follow the overload.
    messages()->showMessage("提示文字");
    return newest<QX_MessageBox4>(c);
});

QX_SMOKE_WINDOW(QX_MessageBox5, "", [](smoke::Context& c) -> kite::Node* {
    TextSink* sink = new TextSink();
    // The context takes its reference before release() gives up the one from new. In the other
    // order the count would reach zero and showEditBox would get a dangling pointer.
    c.hold(sink);
    sink->release();
    messages()->showEditBox("输入", "名字", "确定", sink);
    return newest<QX_MessageBox5>(c);
});

QX_SMOKE_WINDOW(QX_LayerScrollMessage, "", [](smoke::Context& c) -> kite::Node* {
    QX_LayerScrollMessage* box = QX_LayerScrollMessage::create();
    if (box == nullptr) return nullptr;
    box->setMessage("第一行\n第二行\n第三行");
    box->setCallBack(c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject));
    return box;
}).hidden({"onConfirmClicked", "onBackClicked"});

QX_SMOKE_WINDOW(QX_LayerUnTouchable, "whole screen", [](smoke::Context&) -> kite::Node* {
    return QX_LayerUnTouchable::create();
});

QX_SMOKE_WINDOW(QX_LayerUnTouchable, "top and bottom strips", [](smoke::Context&) -> kite::Node* {
    return QX_LayerUnTouchable::create12();
});

QX_SMOKE_WINDOW(QX_LayerAnimation, "", [](smoke::Context& c) -> kite::Node* {
    // Animation layouts come with the art: a small one stands in.
    static const char* const kLayout = "res/smoke_animation.ccbi";
    kite::LayoutDocument doc;
    doc.root.kind = kite::LayoutNodeKind::Node;
    doc.root.add(kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Sprite));
    // The name "play" is the link to runAnimationWithCallBack below; change both together.
    doc.timelines.push_back(kite::LayoutTimeline{"play", 0.05f, "", false});
    // The layout is registered before create(), which is given nothing but the path.
    kite::LayoutRegistry::getInstance()->registerLayout(kLayout, doc);
    QX_LayerAnimation* layer = QX_LayerAnimation::create(kLayout);
    if (layer) layer->runAnimationWithCallBack("play", c.sink(), KITE_NODE_CALL(smoke::Sink::onNode));
    return layer;
});

namespace {

// A small layout with named members, for the windows that read any layout.
const char* memberLayout() {
    // Two rows call this function, so the path can be registered more than once, with the same
    // content each time. The returned pointer is to a string literal and stays valid after the
    // call.
    static const char* const kLayout = "res/smoke_members.ccbi";
    kite::LayoutDocument doc;
    doc.root.kind = kite::LayoutNodeKind::Node;
    // Unlike the nameless sprite of the animation layout, these two nodes carry names, one on a
    // sprite and one on a plain node, so a reader of members has something to find.
    doc.root.add(kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Sprite, "m_pIcon"));
    doc.root.add(kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Node, "m_pNodeFlag"));
    kite::LayoutRegistry::getInstance()->registerLayout(kLayout, doc);
    return kLayout;
}

}  // namespace

QX_SMOKE_WINDOW(QX_CcbAutoMemberWnd, "", [](smoke::Context&) -> kite::Node* {
    // The argument is evaluated first, so the layout is already registered when create() runs.
    return QX_CcbAutoMemberWnd::create(memberLayout());
});

QX_SMOKE_WINDOW(QX_TableCell, "", [](smoke::Context&) -> kite::Node* {
    QX_TableCell* cell = QX_TableCell::create();
    if (cell != nullptr) cell->setContentSize(kite::Size(200, 80));
    return cell;
});

QX_SMOKE_WINDOW(CcbWindowResolver, "", [](smoke::Context&) -> kite::Node* {
    CcbWindowResolver* resolver = CcbWindowResolver::create();
    // Creating and reading are separate steps. A resolver that cannot read the layout counts as a
    // failed row and gives null; a null resolver skips the read and is returned as it is.
    if (resolver != nullptr && !resolver->read(memberLayout())) return nullptr;
    return resolver;
});

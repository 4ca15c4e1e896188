/*
 * Wraps common node calls so that windows can use layout members that may be missing, and builds
 * two larger pieces: a layout with its timelines and a vertical table. The setters test for null
 * and forward the call, with number texts passing through the formatted one. The two builders
 * attach to the given node only after the new part exists, so a failed build adds nothing.
 */
#include "NSGameHelperNodes.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "NSGameHelper.h"
#include "QX_LayerUnTouchable.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/TextLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableView.h"

namespace NSGameHelper {

namespace {
// An array, not a pointer, so that sizeof in isTutorialMember gives its length; the 1 taken off
// there is the closing zero.
const char kTutorialPrefix[] = "tutorial";
}  // namespace

void setShown(kite::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

void setText(kite::TextLabel* label, const char* text) {
    if (label != nullptr) label->setString(text != nullptr ? text : "");
}

// Passed on as a C string, so the text ends at its first zero byte.
void setText(kite::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->setString(text.c_str());
}

void setFormattedText(kite::TextLabel* label, const char* pattern, ...) {
    if (label == nullptr) return;
    // Starts empty for the null pattern case. The limit counts bytes, not characters: 85
    // three-byte Chinese characters fill it.
    char text[256] = "";
    if (pattern != nullptr) {
        va_list values;
        va_start(values, pattern);
        std::vsnprintf(text, sizeof(text), pattern, values);
        va_end(values);
    }
    label->setString(text);
}

void setNumber(kite::TextLabel* label, long long value) { setFormattedText(label, "%lld", value); }

void setEnabled(kite::ControlButton* button, bool enabled) {
    if (button != nullptr) button->setEnabled(enabled);
}

void setEnabled(kite::MenuItem* item, bool enabled) {
    if (item != nullptr) item->setEnabled(enabled);
}

void setEnabled(kite::Menu* menu, bool enabled) {
    if (menu != nullptr) menu->setEnabled(enabled);
}

void setFrame(kite::Sprite* sprite, kite::SpriteFrame* frame) {
    if (sprite != nullptr && frame != nullptr) sprite->setDisplayFrame(frame);
}

bool isTutorialMember(const char* memberName) {
    return memberName != nullptr && std::strncmp(memberName, kTutorialPrefix, sizeof(kTutorialPrefix) - 1) == 0;
}

kite::Node* addLayoutWithTimelines(kite::Node* window, const char* file, kite::RefPtr<kite::TimelineManager>& timelines,
                                   bool withBlocker) {
    if (window == nullptr) return nullptr;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(file, window) : nullptr;
    if (root == nullptr) return nullptr;
    // The reader ends with this function, so the caller's handle is what keeps the manager for
    // later use. It is set only once the root exists.
    timelines = reader->timelineManager();
    if (withBlocker) {
        // Added before the root, so the blocker comes ahead of the layout among the window's
        // children.
        if (QX_LayerUnTouchable* blocker = createDisableTouchLayer1()) window->addChild(blocker);
    }
    window->addChild(root);
    return root;
}


kite::TableView* addVerticalTable(kite::Node* holder, kite::TableViewDataSource* source, kite::TableViewDelegate* delegate) {
    if (holder == nullptr) return nullptr;
    // The holder's size is read once, here, so any stretch of the holder has to come before this
    // call.
    kite::TableView* table = kite::TableView::create(source, holder->contentSize());
    if (table == nullptr) return nullptr;
    table->setDirection(kite::ScrollDirection::Vertical);
    table->setVerticalFillOrder(kite::TableFillOrder::TopDown);
    if (delegate != nullptr) table->setTableDelegate(delegate);
    holder->addChild(table);
    return table;
}

}  // namespace NSGameHelper

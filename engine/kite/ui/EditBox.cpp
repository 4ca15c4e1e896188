/*
 * Plays an edit session as changes of state followed by delegate calls, with typeText running the
 * steps in order. The stored text always passes through limited(). The delegate is held weakly, so
 * it is asked for again before each call.
 */
#include "kite/ui/EditBox.h"

#include "kite/render/TextMetrics.h"

namespace kite {

EditBox* EditBox::create(const Size& size) {
    EditBox* b = create();
    if (b) b->setContentSize(size);
    return b;
}

bool EditBox::init() {
    if (!Node::init()) return false;
    setAnchor(Point(0.5f, 0.5f));
    return true;
}

std::string EditBox::limited(const std::string& text) const {
    if (maxLength_ <= 0) return text;
    return TextMetrics::truncateCharacters(text, size_t(maxLength_));
}

void EditBox::setText(const char* text) { text_ = limited(text ? text : ""); }

void EditBox::setFont(const char* name, float size) {
    fontName_ = name ? name : "";
    // A size of zero or less keeps the former size, though the name is still replaced.
    if (size > 0) fontSize_ = size;
}

void EditBox::setMaxLength(int chars) {
    maxLength_ = chars;
    // A lower limit cuts the present text at once, without telling the delegate.
    text_ = limited(text_);
}

void EditBox::beginEditing() {
    if (editing_) return;
    editing_ = true;
    RefPtr<EditBox> hold(this);
    if (auto d = delegate_.call()) d->editBoxEditingDidBegin(this);
}

void EditBox::enterText(const std::string& text) {
    RefPtr<EditBox> hold(this);
    text_ = limited(text);
    // A copy, because the delegate may change text_ during the call.
    const std::string now = text_;
    if (auto d = delegate_.call()) d->editBoxTextChanged(this, now);
}

void EditBox::endEditing() {
    if (!editing_) return;
    // Cleared first, so an endEditing() from within the delegate returns at once.
    editing_ = false;
    RefPtr<EditBox> hold(this);
    if (auto d = delegate_.call()) d->editBoxEditingDidEnd(this);
    // The delegate may have closed its window in the call above: asked again.
    if (auto d = delegate_.call()) d->editBoxReturn(this);
}

void EditBox::typeText(const std::string& text) {
    if (!touchEnabled_) return;
    RefPtr<EditBox> hold(this);
    beginEditing();
    enterText(text);
    endEditing();
}

}  // namespace kite

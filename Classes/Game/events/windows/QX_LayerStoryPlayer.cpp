/*
 * Steps through a list of story lines, one per click, then hands control back to whoever opened
 * it. init loads the layout and shows the first line; onNextClicked advances line_ until the lines
 * run out, and end then removes the player and calls the stored handler. setTarget must be called
 * before the last click for that handler to run.
 */
#include "QX_LayerStoryPlayer.h"

#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerStoryPlayer::declaration() {
    typedef QX_LayerStoryPlayer L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("ttf_text", &L::ttf_text)
                                                 .menuHandler("onNextClicked", &L::onNextClicked)
                                                 .build();
    return d;
}

bool QX_LayerStoryPlayer::init(const std::vector<std::string>& lines) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    lines_ = lines;
    showLine();
    return true;
}

void QX_LayerStoryPlayer::setTarget(kite::Object* target, kite::CallHandler selector) {
    target_ = target;
    selector_ = selector;
}

void QX_LayerStoryPlayer::showLine() {
    if (ttf_text && line_ < lines_.size()) ttf_text->setString(lines_[line_].c_str());
}

void QX_LayerStoryPlayer::onNextClicked(kite::Object*) {
    // A click arriving after end has run must not call the target a second time.
    if (ended_) return;
    ++line_;
    if (line_ < lines_.size()) {
        showLine();
        return;
    }
    end();
}

void QX_LayerStoryPlayer::end() {
    ended_ = true;
    // Removal may destroy the player, so target and handler are copied to locals first; the strong
    // reference keeps the target alive through the call.
    kite::RefPtr<kite::Object> target(target_.get());
    const kite::CallHandler selector = selector_;
    removeFromParent();  // nothing of the player is read after this
    if (target && selector) (target.get()->*selector)();
}

// The story player: shows a stage's story lines one at a time in "ttf_text";
// each touch of "onNextClicked" turns to the next line, and after the last one
// (or at once for no lines) the target's selector runs once (held weakly: a
// target that is gone is skipped) and the player removes itself.
#pragma once

#include <string>
#include <vector>

#include "QX_ResWindow.h"
#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_LayerStoryPlayer : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerStoryPlayer> {
public:
    static constexpr const char* kLayout = "res/story_layer_dialog.ccbi";

    using QX_ResWindow::init;
    static QX_LayerStoryPlayer* create(const std::vector<std::string>& lines) {
        return kite::createAutoreleased<QX_LayerStoryPlayer>(lines);
    }
    bool init(const std::vector<std::string>& lines);
    static const kite::LayoutDeclaration& declaration();
    void setTarget(kite::Object* target, kite::CallHandler selector);

    void onNextClicked(kite::Object* sender);

    size_t currentLine() const { return line_; }
    bool isEnded() const { return ended_; }

private:
    void showLine();
    void end();

    std::vector<std::string> lines_;
    size_t line_ = 0;
    bool ended_ = false;
    kite::WeakRef<kite::Object> target_;
    kite::CallHandler selector_ = nullptr;
    kite::TtfLabel* ttf_text = nullptr;
};

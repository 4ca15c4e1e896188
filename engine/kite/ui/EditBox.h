// An edit box: a one-line text entry.
//
// Headless there is no keyboard: the test driver typeText() stands for a user
// who opens the box, types and closes it. It tells the delegate, in order:
// editing began, text changed (with the new text), editing ended, return. The
// text is cut to the maximum length in characters (UTF-8 code points; 0 or
// less means no limit), and setText() applies the same limit.
// The password flag and the input mode are recorded for tests.
#pragma once

#include <string>

#include "kite/base/WeakInterface.h"
#include "kite/scene/Node.h"

namespace kite {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

enum class EditBoxInputMode { Any = 0, EmailAddress = 1, Numeric = 2, PhoneNumber = 3, Url = 4, Decimal = 5, SingleLine = 6 };
enum class EditBoxInputFlag { Password = 0, Sensitive = 1, InitialCapsWord = 2, InitialCapsSentence = 3, InitialCapsAll = 4 };

class EditBox : public Node {
public:
    KITE_CREATE(EditBox)
    static EditBox* create(const Size& size);
    bool init() override;

    void setText(const char* text);
    const char* text() const { return text_.c_str(); }
    void setPlaceHolder(const char* text) { placeholder_ = text ? text : ""; }
    const char* placeHolder() const { return placeholder_.c_str(); }
    void setFontColor(const Color3B& c) { fontColor_ = c; }
    const Color3B& fontColor() const { return fontColor_; }
    void setPlaceholderFontColor(const Color3B& c) { placeholderColor_ = c; }
    const Color3B& placeholderFontColor() const { return placeholderColor_; }
    void setFont(const char* name, float size);
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    // Raw values are kept as given (some callers pass values past the named ones).
    void setInputMode(int mode) { inputMode_ = mode; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = int(mode); }
    int inputMode() const { return inputMode_; }
    void setInputFlag(int flag) { inputFlag_ = flag; }
    void setInputFlag(EditBoxInputFlag flag) { inputFlag_ = int(flag); }
    int inputFlag() const { return inputFlag_; }
    bool isPassword() const { return inputFlag_ == int(EditBoxInputFlag::Password); }
    void setMaxLength(int chars);
    int maxLength() const { return maxLength_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setDelegate(EditBoxDelegate* d) { delegate_ = d; }
    EditBoxDelegate* delegate() const { return delegate_.get(); }
    bool isEditing() const { return editing_; }

    // Test driver: a whole edit session that ends with the given text.
    void typeText(const std::string& text);
    // The parts of a session, for tests that need the steps apart.
    void beginEditing();
    void enterText(const std::string& text);
    void endEditing();

private:
    std::string limited(const std::string& text) const;
    std::string text_;
    std::string placeholder_;
    Color3B fontColor_;
    Color3B placeholderColor_ = Color3B(128, 128, 128);
    std::string fontName_ = "Helvetica";
    float fontSize_ = 24;
    int inputMode_ = int(EditBoxInputMode::SingleLine);
    int inputFlag_ = int(EditBoxInputFlag::InitialCapsAll);
    int maxLength_ = 0;
    bool touchEnabled_ = true;
    bool editing_ = false;
    WeakInterface<EditBoxDelegate> delegate_;  // weak: the window that holds the box
};

}  // namespace kite

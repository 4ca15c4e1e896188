// The forbidden-word filter.
//
// The list comes from config/dirtywords.xml (by the configuration lookup rule):
// the root element's children named "dirtyword" whose first attribute is named
// "word" and is not empty, in file order. Matching is byte-wise on UTF-8.
// Masking replaces every byte of each occurrence by '*', so a text's length in
// bytes never changes; words longer than kMaxWordBytes are masked the same way,
// over their full length.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Singleton.h"

class QX_DirtyWordsCheck : public kite::Singleton<QX_DirtyWordsCheck> {
public:
    static const char* const kWordsPath;  // "config/dirtywords.xml"
    static const size_t kMaxWordBytes = 127;

    // getInstance() reads the word list when it makes the checker.

    // Appends every word of the list file; a missing or unreadable file adds nothing.
    void initWords();
    // True when the text contains a listed word; a null text counts as dirty.
    bool checkDatabuf(const char* text) const;
    // Masks each word in list order; later words see the text as earlier ones left it.
    void replaceDirtys(std::string* text) const;

    const std::vector<std::string>& words() const { return words_; }

private:
    friend class kite::Singleton<QX_DirtyWordsCheck>;
    QX_DirtyWordsCheck() { initWords(); }

    std::vector<std::string> words_;
};

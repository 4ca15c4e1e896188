// A fresh resource root for each configuration test, with helpers that write
// plain and scrambled tables into it.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "QX_Aescypt.h"
#include "TempDirs.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"

// dirs_ is null until SetUp has run, so a derived fixture that overrides SetUp must call this one
// before it writes a file.
class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kite::Singletons::resetAll();
        dirs_ = std::make_unique<qxtest::TempDirs>();
    }
    void TearDown() override {
        // The pool and the singletons go first, while the directories still exist; dirs_ is
        // released last.
        kite::AutoreleasePool::drain();
        kite::Singletons::resetAll();
        dirs_.reset();
    }

    // Takes the text by value and scrambles that copy, so the caller's string stays plain.
    static std::string scramble(std::string text) {
        QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&text[0]), text.size());
        return text;
    }
    std::string writePlain(const std::string& relative, const std::string& content) {
        return dirs_->writeResource(relative, content);
    }
    std::string writeScrambled(const std::string& relative, const std::string& content) {
        return dirs_->writeResource(relative, scramble(content));
    }
    const std::string& root() const { return dirs_->root(); }

    std::unique_ptr<qxtest::TempDirs> dirs_;
};

// The fixture of the icon, cell and reward popup tests: a running 640 x 960
// scene in declared-layout mode (an empty resource root), the standard item
// and pet tables, a music table with the popups' entries 18 and 6, and layouts
// that give the reward cell and the scroll areas real sizes where a test needs them.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "HomeWithHeader.h"
#include "QX_Aescypt.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_NodeRewardItem.h"
#include "RewardTables.h"
#include "RewardTempleteValue.h"
#include "TempDirs.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"

class RewardsTest : public qxtest::FramePumpTest {
protected:
    static constexpr const char* kClick = "sound/reward18.mp3";
    static constexpr const char* kTen = "sound/reward6.mp3";

    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_.reset(new qxtest::TempDirs());
        dirs_->writeResource("config/description/config.xml", "<config>\n  <file path=\"BGM.xml\"/>\n</config>\n");
        std::string table = std::string("<BGM>\n  <sound id=\"18\" filepath=\"") + kClick +
                            "\"/>\n  <sound id=\"6\" filepath=\"" + kTen + "\"/>\n</BGM>\n";
        QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&table[0]), table.size());
        dirs_->writeResource("config/description/BGM.cb", table);
        kite::LayoutReader::setDeclaredLayoutMode(true);
        qxtest::RewardTables::standard();
    }
    void TearDown() override {
        for (const std::string& name : registered_) kite::LayoutRegistry::getInstance()->unregisterLayout(name);
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    // Registers the declared layout of `owner` under its file name, with the
    // member `member` given a content size.
    void sizedLayout(const kite::LayoutDeclaration* decl, const std::string& file, const std::string& member,
                     const kite::Size& size) {
        kite::LayoutDocument doc = decl->toDocument();
        setSize(doc.root, member, size);
        kite::LayoutRegistry::getInstance()->registerLayout(file, doc);
        registered_.push_back(file);
    }
    // Reward cells of w x h.
    void cellsOf(float w, float h) {
        QX_NodeRewardItem* probe = QX_NodeRewardItem::create(0, 0, false);
        sizedLayout(probe->layoutDeclaration(), QX_NodeRewardItem::kLayoutFile, "size", kite::Size(w, h));
    }

    static RewardTempleteValue* reward(unsigned char type, unsigned short id, unsigned int n) {
        RewardTempleteValue* r = RewardTempleteValue::create();
        r->setType(type);
        r->setValueID(id);
        r->setNumber(n);
        return r;
    }
    static kite::ObjectArray* items(int n) {
        kite::ObjectArray* list = kite::ObjectArray::create();
        for (int i = 0; i < n; ++i) list->addObject(reward(1, 30007, static_cast<unsigned int>(i + 1)));
        return list;
    }
    // A home layer (tag 101) with a role header whose buttons are bound.
    QX_LayerRoleInfoHeader* addHomeWithHeader() { return qxtest::addHomeWithHeader(scene()); }
    template <class T>
    T* newest() const {
        T* found = nullptr;
        for (kite::Node* child : scene()->children())
            if (T* t = dynamic_cast<T*>(child)) found = t;
        return found;
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;

private:
    static bool setSize(kite::LayoutNodeDesc& node, const std::string& member, const kite::Size& size) {
        if (node.memberName == member) {
            node.contentSize = size;
            return true;
        }
        for (kite::LayoutNodeDesc& child : node.children)
            if (setSize(child, member, size)) return true;
        return false;
    }
    std::vector<std::string> registered_;
};

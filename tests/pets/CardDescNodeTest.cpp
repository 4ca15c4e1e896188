// The card description node: its size from the layout's size node, its text,
// and the null results for a null text or a layout that does not load.
#include <string>

#include "PetsFixture.h"
#include "QX_NodePetDesc.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/TtfLabel.h"

// Each test here leaves shared state to undo: the layout reader's mode flag and, in the first
// test, a layout entry in the registry singleton.
class CardDescNodeTest : public PetsTest {
protected:
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        // The registry outlives the test; an entry left behind could let IsNullWithoutItsLayout
        // load a layout and get a node.
        kite::LayoutRegistry::getInstance()->unregisterLayout(QX_NodePetDesc::kLayoutFile);
        PetsTest::TearDown();
    }
};

TEST_F(CardDescNodeTest, TakesItsSizeFromTheSizeNodeAndShowsTheText) {
    kite::LayoutDocument doc = QX_NodePetDesc::declaration().toDocument();
    // The size is changed in a copy of the declaration, so the 210 by 48 read back must have
    // travelled through the registered layout.
    for (kite::LayoutNodeDesc& d : doc.root.children)
        if (d.memberName == "m_pNodeSize") d.contentSize = kite::Size(210, 48);
    kite::LayoutRegistry::getInstance()->registerLayout(QX_NodePetDesc::kLayoutFile, doc);

    QX_NodePetDesc* node = QX_NodePetDesc::create("火属性");
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->contentSize().width, 210);
    EXPECT_FLOAT_EQ(node->contentSize().height, 48);
    ASSERT_NE(node->getTextLabel(), nullptr);
    EXPECT_EQ(std::string(node->getTextLabel()->string()), "火属性");

    // A null text is refused and the old text stays, whereas create(nullptr) gives no node.
    EXPECT_FALSE(node->setText(nullptr));
    EXPECT_EQ(std::string(node->getTextLabel()->string()), "火属性");
    EXPECT_EQ(QX_NodePetDesc::create(nullptr), nullptr);
}

TEST_F(CardDescNodeTest, IsNullWithoutItsLayout) {
    EXPECT_EQ(QX_NodePetDesc::create(), nullptr);
    EXPECT_EQ(QX_NodePetDesc::create("x"), nullptr);
}

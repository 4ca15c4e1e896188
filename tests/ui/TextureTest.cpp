/*
 * Checks the way from picture bytes to named frames: sizes read from PNG headers, the texture
 * cache, textures that own their pixels, and sheets whose frames share one texture. The PNG files
 * written here are bare headers, which is enough because the tests look at sizes and never at
 * decoded pixels. The caches and the file system are singletons that the fixture resets around
 * each case, so each test writes the files and registers the sizes it needs. A LogCapture has to
 * exist before the call whose message it checks.
 */
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include "UiFixture.h"
#include "kite/base/Log.h"
#include "kite/render/FrameSheet.h"
#include "kite/render/Image.h"
#include "kite/render/PngHeader.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/EngineTestHooks.h"

using namespace kite;

class TextureTest : public UiTest {};

TEST_F(TextureTest, PngHeaderGivesTheSizeOrRefuses) {
    const std::string good = pngHeader(640, 1136);
    int w = 0, h = 0;
    ASSERT_TRUE(PngHeader::readSize(reinterpret_cast<const unsigned char*>(good.data()), good.size(), &w, &h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 1136);
    // Each entry spoils one thing in a valid header. The signature fills bytes 0 to 7, the chunk
    // length and type 8 to 15, the width 16 to 19 and the height 20 to 23. So 23 bytes lose the
    // last byte of the height, and replacing bytes 12 to 15 changes only the chunk type.
    struct Case {
        const char* why;
        std::string bytes;
    } bad[] = {
        {"too short", good.substr(0, 23)},
        {"bad signature", "\x88" + good.substr(1)},
        {"not IHDR", good.substr(0, 12) + "IDAT" + good.substr(16)},
        {"zero width", pngHeader(0, 5)},
        {"width past 2^31-1", pngHeader(0x80000000u, 5)},
    };
    for (const Case& c : bad) {
        // Starting from -1 lets the check below show that a refusal leaves the width as it was.
        w = h = -1;
        EXPECT_FALSE(PngHeader::readSize(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), &w, &h))
            << c.why;
        EXPECT_EQ(w, -1) << c.why;
    }
}

TEST_F(TextureTest, CacheSizesFromTheRegistryThenThePngHeaderElseALoggedNull) {
    writeFile("texture/bg.png", pngHeader(32, 48));
    // The text is longer than the 24 bytes a size needs, so it is refused for its content and not
    // for its length.
    writeFile("texture/fake.png", "not a picture at all, but long enough");
    FileSystem::getInstance()->addSearchPath("texture");
    TextureCache* cache = TextureCache::getInstance();
    // No icon.png is ever written: a registered size is enough to get a texture without a file.
    cache->registerImageSize("icon.png", Size(10, 20));

    Texture* reg = cache->addImage("icon.png");
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->contentSize(), Size(10, 20));
    Texture* bg = cache->addImage("bg.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->contentSize(), Size(32, 48));
    EXPECT_EQ(cache->addImage("bg.png"), bg);  // cached

    LogCapture cap;
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_TRUE(cap.hasFragment("missing.png not found"));
    EXPECT_EQ(cache->addImage("fake.png"), nullptr);
    EXPECT_TRUE(cap.hasFragment("is not a PNG picture"));

    // Unused textures go once nothing else holds them.
    RefPtr<Texture> keep(bg);
    // The pool is drained first so that a hold still waiting in it does not count as a use. After
    // that bg.png survives through keep, and icon.png has no holder but the cache.
    AutoreleasePool::drain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("icon.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("bg.png"), bg);
}

TEST_F(TextureTest, RgbaTexturesHoldTheirPixels) {
    // Two pixels of four bytes each, so pixel (1, 0) starts at byte 4. Reading x = 2 is one past
    // the row and gives transparent black. The same 8 bytes are refused for a 2x2 texture, which
    // needs 16.
    const unsigned char px[] = {255, 0, 0, 255, 0, 255, 0, 128};
    Texture* t = Texture::createWithRgba(px, sizeof px, 2, 1, Size(2, 1));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelAt(1, 0), Color4B(0, 255, 0, 128));
    EXPECT_EQ(t->pixelAt(2, 0), Color4B(0, 0, 0, 0));
    LogCapture cap;
    EXPECT_EQ(Texture::createWithRgba(px, sizeof px, 2, 2, Size(2, 2)), nullptr);  // buffer too small
}

TEST_F(TextureTest, ATextureTakesAPicturesStorageOverWithoutACopy) {
    Image picture(3, 2);
    picture.setPixel(2, 1, Color4B(1, 2, 3, 4));
    // The address is taken before the move; finding the same one in the texture proves that the
    // pixels were handed over.
    const unsigned char* storage = picture.bytes();
    Texture* t = Texture::createWithImage(std::move(picture));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixels().data(), storage);
    EXPECT_EQ(t->pixelAt(2, 1), Color4B(1, 2, 3, 4));
    EXPECT_EQ(t->contentSize(), Size(3, 2));
    EXPECT_TRUE(picture.empty());  // NOLINT(bugprone-use-after-move): the picture is left empty
    LogCapture cap;
    EXPECT_EQ(Texture::createWithImage(Image()), nullptr);
    // A picture made before the side bound was lowered is refused as a copy would be.
    Image wide(10, 1);
    // The bound drops only after wide exists, so its side of 10 passed when it was built and
    // exceeds 8 only when the texture is made.
    Image::setMaxSide(8);
    EXPECT_EQ(Texture::createWithImage(std::move(wide)), nullptr);
    Image::setMaxSide(0);
}

// Covers two ways to write a frame and one broken entry: btn_ok.png packs its numbers in brace
// strings, old.png has a key for each number, and broken.png lacks the height of its rectangle.
// The metadata names global.png without a folder, and the tests keep that picture beside the sheet
// in res.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>btn_ok.png</key><dict>
      <key>frame</key><string>{{2,4},{60,30}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{62,32}</string>
    </dict>
    <key>old.png</key><dict>
      <key>x</key><integer>1</integer><key>y</key><integer>2</integer>
      <key>width</key><integer>3</integer><key>height</key><integer>4</integer>
    </dict>
    <key>broken.png</key><dict><key>frame</key><string>{{2,4},{60}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>global.png</string></dict>
</dict></plist>)";

TEST_F(TextureTest, FrameCacheLoadsASheetAndNeverFallsBackToAFile) {
    writeFile("res/global.plist", kSheet);
    writeFile("res/global.png", pngHeader(256, 256));
    writeFile("res/btn_cancel.png", pngHeader(8, 8));
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    LogCapture cap;
    // One malformed entry does not fail the load: it is logged and left out, and the other frames
    // stay usable.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("res/global.plist"));
    EXPECT_TRUE(cap.hasFragment("frame \"broken.png\" is malformed"));

    SpriteFrame* ok = frames->spriteFrameByName("btn_ok.png");
    ASSERT_NE(ok, nullptr);
    // The rotated flag does not swap the sides; the rectangle keeps the 60 by 30 written in the
    // sheet.
    EXPECT_EQ(ok->rect(), Rect(2, 4, 60, 30));
    EXPECT_TRUE(ok->isRotated());
    EXPECT_EQ(ok->offset(), Point(1, -1));
    EXPECT_EQ(ok->originalSize(), Size(62, 32));
    ASSERT_NE(ok->texture(), nullptr);
    EXPECT_EQ(ok->texture()->contentSize(), Size(256, 256));
    ASSERT_NE(frames->spriteFrameByName("old.png"), nullptr);
    EXPECT_EQ(frames->spriteFrameByName("old.png")->rect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(frames->spriteFrameByName("broken.png"), nullptr);
    // A picture file of that name exists, but a frame name never opens a file.
    EXPECT_EQ(frames->spriteFrameByName("btn_cancel.png"), nullptr);

    // Frames are removed by the path of the sheet that brought them in, so this must match the
    // path given to the load.
    frames->removeSpriteFramesFromFile("res/global.plist");
    EXPECT_FALSE(frames->hasFrame("btn_ok.png"));
    EXPECT_FALSE(frames->addSpriteFramesWithFile("res/none.plist"));
}

// A sheet already read is not read again while its frames and the files stay
// as they were; anything that changes either makes the next load read it.
TEST_F(TextureTest, FrameCacheReadsASheetAgainOnlyWhenSomethingChanged) {
    // Only the picture exists at first, so the two loads below fail for want of the sheet itself.
    writeFile("res/global.png", pngHeader(256, 256));
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    {
        LogCapture cap;
        EXPECT_FALSE(frames->addSpriteFramesWithFile("res/global.plist"));
        EXPECT_FALSE(frames->addSpriteFramesWithFile("res/global.plist"));
        EXPECT_EQ(cap.count(), 2u);  // each miss is logged
    }
    writeFile("res/global.plist", kSheet);
    // writeFile goes straight to the disk without telling FileSystem, so the change is announced
    // here.
    FileSystem::noteFilesChanged();  // as a patch moved into place: the miss is not remembered
    ASSERT_TRUE(frames->addSpriteFramesWithFile("res/global.plist"));
    SpriteFrame* ok = frames->spriteFrameByName("btn_ok.png");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(frames->addSpriteFramesWithFile("res/global.plist"));
    EXPECT_EQ(frames->spriteFrameByName("btn_ok.png"), ok);  // not read again

    // Each action disturbs the cache between two loads, and the second load must bring back the
    // frame as the sheet has it. After the first action, for example, btn_ok.png is a 9 by 9
    // frame, and only a new read gives 60 by 30 again.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a frame put under its name", [&] { EngineTestHooks::addFrame("btn_ok.png", Size(9, 9)); }},
        {"a frame removed", [&] { frames->removeSpriteFrameByName("btn_ok.png"); }},
        {"unused frames purged", [&] { frames->removeUnusedSpriteFrames(); }},
        {"the sheet removed", [&] { frames->removeSpriteFramesFromFile("res/global.plist"); }},
        {"everything removed", [&] { frames->removeAll(); }},
    };
    for (const auto& change : changes) {
        ASSERT_TRUE(frames->addSpriteFramesWithFile("res/global.plist")) << change.first;
        change.second();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("res/global.plist")) << change.first;
        // The frame is looked up anew because the change may have freed the object that ok points
        // to.
        SpriteFrame* back = frames->spriteFrameByName("btn_ok.png");
        ASSERT_NE(back, nullptr) << change.first;
        EXPECT_EQ(back->rect(), Rect(2, 4, 60, 30)) << change.first;
    }
}

TEST_F(TextureTest, SheetsThatAreNotFrameListsAreRefused) {
    // In turn: no text, frames given as an array where a dictionary is needed, tags left unclosed,
    // and text that is not XML. Each must log exactly one message.
    const char* bad[] = {"", "<plist><dict><key>frames</key><array/></dict></plist>", "<plist><dict>", "garbage"};
    for (const char* b : bad) {
        FrameSheet s;
        LogCapture cap;
        EXPECT_FALSE(s.parse(b, std::strlen(b), "x.plist")) << b;
        EXPECT_EQ(cap.count(), 1u) << b;
    }
    // Without metadata the picture is the sheet's name with .png.
    const char* bare = "<plist><dict><key>frames</key><dict/></dict></plist>";
    // An empty frames dictionary is accepted, unlike the array above, and the folder of the
    // sheet's path carries over to the picture.
    FrameSheet s;
    ASSERT_TRUE(s.parse(bare, std::strlen(bare), "res/number.plist"));
    EXPECT_EQ(s.textureFile(), "res/number.png");
}

TEST_F(TextureTest, FramesRegisteredForTestsHaveNoTexture) {
    // The hook puts the frame straight into the cache, so the lookup by name returns this very
    // object with no sheet or picture written.
    SpriteFrame* f = kite::EngineTestHooks::addFrame("icon_1.png", Size(40, 40));
    EXPECT_EQ(f->texture(), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("icon_1.png"), f);
    EXPECT_EQ(f->name(), "icon_1.png");
}

/*
 * Checks that the texture cache loads an image once, remembers failures, counts its memory and
 * forgets textures without taking them from their users. Textures are reference counted: the cache
 * holds them, sprites may hold them too, and stepping the director empties the autorelease pool.
 * The renderer's count of live textures shows which ones really exist at each point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render/texture_cache.h"
#include "scene/sprite.h"

namespace tide {
namespace {

class TextureCacheTest : public testing::EngineTest {
protected:
    // Bound when the fixture is constructed, before SetUp runs, so the director must keep this
    // same cache object from then on.
    TextureCache& cache = director.getTextureCache();
};

TEST_F(TextureCacheTest, LoadsOnceByFullPathAndTellsTheObserver) {
    addImageFile("face.png", 40, 30);
    // The first folder has no such file, so the search goes on to the second and finds /face.png.
    files.setSearchPaths({"/unused/", "/"});
    std::vector<std::string> loaded;
    cache.setLoadObserver([&](const std::string& name) { loaded.push_back(name); });

    Texture2D* texture = cache.addImage("face.png");
    EXPECT_EQ(texture->getPixelsWide(), 40);
    EXPECT_EQ(texture->getContentSize(), (Size{40, 30}));
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(cache.addImage("face.png"), texture);
    EXPECT_EQ(cache.addImage("/face.png"), texture);  // the same file by its full path
    EXPECT_EQ(cache.getTextureForKey("face.png"), texture);
    // The observer hears only of the real load, under the name that was asked for and not the full
    // path.
    EXPECT_EQ(loaded, std::vector<std::string>{"face.png"});
    EXPECT_EQ(renderer.liveTextures(), 1u);
}

TEST_F(TextureCacheTest, MissingAndCorruptImagesAreLoggedOnceAndGiveTheEmptyTexture) {
    testing::LogCapture logs;
    files.addFile("/broken.png", "garbage");
    for (int i = 0; i < 3; ++i) {
        Texture2D* missing = cache.addImage("nowhere.png");
        Texture2D* corrupt = cache.addImage("broken.png");
        EXPECT_TRUE(missing->isEmpty());
        EXPECT_TRUE(corrupt->isEmpty());
        EXPECT_EQ(missing->getContentSize(), (Size{0, 0}));
    }
    // Three rounds of asking leave one line for each image, so a sprite made every frame cannot
    // flood the log.
    EXPECT_EQ(logs.count("\"nowhere.png\" not found"), 1u);
    EXPECT_EQ(logs.count("\"broken.png\" (/broken.png) is not an image"), 1u);
    EXPECT_EQ(renderer.liveTextures(), 0u);

    // A file that turns up later (a newly mounted folder) is loaded then.
    addImageFile("nowhere.png", 2, 2);
    EXPECT_FALSE(cache.addImage("nowhere.png")->isEmpty());
}

TEST_F(TextureCacheTest, MemoryIsThePixelsOfTheCachedTextures) {
    addImageFile("face.png", 40, 30);
    addImageFile("tail.png", 16, 8);
    Texture2D* face = cache.addImage("face.png");
    cache.addImage("tail.png");
    // Four bytes a pixel: (1200 + 128) * 4 = 5312.
    EXPECT_EQ(cache.memoryBytes(), (40u * 30u + 16u * 8u) * 4u);

    // Asking again, or for a missing image, adds nothing; a decoded image under a key does.
    cache.addImage("face.png");
    cache.addImage("missing.png");
    EXPECT_EQ(cache.memoryBytes(), (40u * 30u + 16u * 8u) * 4u);
    cache.addImage(Image{4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)}, "generated");
    EXPECT_EQ(cache.memoryBytes(), (40u * 30u + 16u * 8u + 4u * 4u) * 4u);
    // Takes the 1200 pixels of the face off again, leaving (128 + 16) * 4 = 576 bytes.
    cache.removeTexture(face);
    EXPECT_EQ(cache.memoryBytes(), (16u * 8u + 4u * 4u) * 4u);
}

TEST_F(TextureCacheTest, ForgettingTexturesKeepsTheOnesInUseAlive) {
    addImageFile("shown.png", 8, 8);
    addImageFile("unused.png", 8, 8);
    Sprite* sprite = Sprite::create("shown.png");
    // The sprite has no parent, so without this reference the step below would free it together
    // with its texture.
    RefPtr<Sprite> holder(sprite);
    cache.addImage("unused.png");
    director.stepFrames(1);  // the autorelease pool lets go of what nobody holds
    ASSERT_EQ(renderer.liveTextures(), 2u);

    cache.removeAllTextures();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(renderer.liveTextures(), 1u);  // the unused one is deleted on the GPU
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 8);
    // The sprite still holds the old texture, but the cache no longer knows it and loads a second
    // one.
    EXPECT_NE(cache.addImage("shown.png"), sprite->getTexture());  // a fresh load

    holder.reset();
    // The pool has to be emptied first, or its references could make the textures still look used.
    director.stepFrames(1);
    cache.removeUnusedTextures();
    EXPECT_EQ(renderer.liveTextures(), 0u);
}

TEST_F(TextureCacheTest, InMemoryImagesAreKeyedByName) {
    Image image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 128)};
    Texture2D* texture = cache.addImage(image, "generated");
    EXPECT_EQ(cache.getTextureForKey("generated"), texture);
    EXPECT_EQ(cache.addImage("generated"), texture);
    // A 3 x 2 image needs 3 * 2 * 4 = 24 bytes; with only 5 it is refused and the empty texture
    // comes back.
    Image wrongSize{3, 2, std::vector<uint8_t>(5, 0)};
    EXPECT_TRUE(cache.addImage(wrongSize, "bad")->isEmpty());
}

}  // namespace
}  // namespace tide

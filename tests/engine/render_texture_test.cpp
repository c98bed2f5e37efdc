// Render textures drawn on the headless GL context: capturing node trees, the spa's erase
// stamp, and saving pictures.
#include "render/render_texture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "headless_scene.h"
#include "log_capture.h"

namespace tide {
namespace {

const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kClear{0, 0, 0, 0};

// Pictures are checked along two routes: saved to a file and read back, or shown in the scene and
// read from the frame. Pixel positions are given as (x, y) with y counted upwards in both.
class RenderTextureTest : public HeadlessSceneTest {
protected:
    Picture readFrameAfterStep() {
        // A change to the scene reaches the framebuffer when a frame is drawn, so a step has to
        // come before the read.
        director.stepFrames(1);
        return readFrame();
    }

    // `tree` drawn into `picture`, cleared first, as the picture saves it.
    Picture drawnAndSaved(RenderTexture* picture, Node* tree) {
        // The transparent clear makes the saved alpha tell drawn pixels from untouched ones.
        // `tree` is visited directly and needs no place in the scene.
        picture->beginWithClear(0, 0, 0, 0);
        tree->visit();
        picture->end();
        // A failed save is recorded without stopping the helper, which goes on to read the file
        // under the same name.
        EXPECT_TRUE(picture->saveToFile("capture.png", ImageFormat::PNG));
        return readSaved("capture.png");
    }
};

TEST_F(RenderTextureTest, DrawsNodesWhereTheyWouldShowAndItsSpriteShowsThemUpright) {
    RenderTexture* picture = RenderTexture::create(64, 32);
    Node* tree = Node::create();
    place(solid(8, 8, kRed), 4, 20, tree);   // upper left
    place(solid(8, 8, kBlue), 50, 2, tree);  // lower right
    Picture saved = drawnAndSaved(picture, tree);
    ASSERT_EQ(saved.width(), 64);
    ASSERT_EQ(saved.height(), 32);
    // The red square covers x 4..12 and y 20..28, so (6, 24) lies inside it. A picture saved
    // upside down would have the square at y 4..12 instead.
    EXPECT_TRUE(pixelNear(saved.at(6, 24), kRed, 0));
    EXPECT_TRUE(pixelNear(saved.at(52, 4), kBlue, 0));
    EXPECT_TRUE(pixelNear(saved.at(30, 16), kClear, 0));

    // The sprite is centred on the node: the picture spans (200, 300)..(264, 332).
    picture->setPosition(232, 316);
    scene->addChild(picture);
    Picture frame = readFrameAfterStep();
    // The same two points moved by the picture's corner: (6, 24) becomes (206, 324) and (52, 4)
    // becomes (252, 304).
    EXPECT_TRUE(pixelNear(frame.at(206, 324), kRed, 0));
    EXPECT_TRUE(pixelNear(frame.at(252, 304), kBlue, 0));
    EXPECT_TRUE(pixelNear(frame.at(230, 316), {0, 0, 0, 255}, 0)) << "transparent parts show what is under";
}

// The design space of a phone: points stretched over pixels of another shape, 1.5 across and
// 3 up here.
TEST_F(RenderTextureTest, PointsHeldInOtherPixelsAreDrawnStretchedAndShownAtTheirSize) {
    RenderTexture* picture = RenderTexture::create(Size(64, 32), 96, 96);
    // The size in points stays as asked, although the texture behind it is 96 x 96 pixels.
    EXPECT_EQ(picture->getPointSize(), Size(64, 32));
    Node* tree = Node::create();
    place(solid(8, 8, kRed), 4, 20, tree);
    Picture saved = drawnAndSaved(picture, tree);
    ASSERT_EQ(saved.width(), 96);
    ASSERT_EQ(saved.height(), 96);
    // The square covers points 4..12 across and 20..28 up: pixels 6..18 across and 60..84 up.
    for (auto [x, y, inside] : {std::tuple{6, 60, true}, {17, 83, true}, {5, 70, false}, {18, 70, false},
                                {12, 59, false}, {12, 84, false}}) {
        // The inside samples are the first and last pixels of the square, (6, 60) and (17, 83);
        // the outside ones each lie one pixel beyond a side. With no tolerance, an edge off by one
        // pixel fails.
        EXPECT_TRUE(pixelNear(saved.at(x, y), inside ? kRed : kClear, 0)) << x << ", " << y;
    }

    picture->setPosition(232, 316);  // spans (200, 300)..(264, 332) of the frame
    scene->addChild(picture);
    Picture frame = readFrameAfterStep();
    EXPECT_TRUE(pixelNear(frame.at(208, 324), kRed, 0));
    // In the frame the square spans x 204..212 and y 320..328, and these four points lie just past
    // each side. Drawing at the texture's pixel size instead would make it 12 wide and 24 high.
    for (auto [x, y] : {std::pair{203, 324}, {212, 324}, {208, 319}, {208, 328}}) {
        EXPECT_TRUE(pixelNear(frame.at(x, y), {0, 0, 0, 255}, 0)) << x << ", " << y << ": the square is 8 points wide";
    }
}

TEST_F(RenderTextureTest, EraseStampRevealsWhatLiesUnderTheSnapshot) {
    // The spa: a mask overlay under a snapshot of the face, both full screen.
    place(solid(kWidth, kHeight, kRed), 0, 0, scene)->setLocalZOrder(12);
    RenderTexture* snapshot = RenderTexture::create(kWidth, kHeight);
    snapshot->setPosition(kWidth / 2, kHeight / 2);
    // Order 15 puts the snapshot over the red overlay at 12, so red can show only where the
    // snapshot has lost alpha.
    scene->addChild(snapshot, 15);
    Sprite* face = Sprite::createWithTexture(solid(kWidth, kHeight, kBlue));
    // Anchored at its lower left corner, the face fills the picture from (0, 0) without being
    // positioned.
    face->setAnchorPoint({0, 0});
    // The face is never given a parent that would hold it, so the test holds a reference itself.
    // The stamp below is kept the same way.
    RefPtr<Sprite> keepFace(face);
    snapshot->beginWithClear(0, 0, 0, 0);
    face->visit();
    snapshot->end();
    EXPECT_TRUE(pixelNear(readFrameAfterStep().at(100, 100), kBlue, 0)) << "the snapshot hides the mask";

    // A soft stamp: full alpha on its left half, a quarter on its right half.
    Image dot{20, 20, {}};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            dot.rgba.insert(dot.rgba.end(), {255, 255, 255, uint8_t(x < 10 ? 255 : 64)});
    }
    Sprite* stamp = Sprite::createWithTexture(Texture2D::createWithImage(dot));
    RefPtr<Sprite> keepStamp(stamp);
    // The source adds nothing and the destination is scaled by one minus the stamp's alpha. Alpha
    // 255 therefore leaves 0, and alpha 64 leaves 191 of 255.
    stamp->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
    // Without this mask the blend would scale the colour channels too, and the partly erased area
    // would darken instead of just fading.
    stamp->setColorMask(ColorMask::ALPHA_ONLY);
    stamp->setPosition(110, 110);  // covers (100, 100)..(120, 120)
    // Plain begin() keeps what the picture already holds; beginWithClear() here would wipe the
    // face before the stamp is applied.
    snapshot->begin();
    stamp->visit();
    snapshot->end();

    Picture frame = readFrameAfterStep();
    EXPECT_TRUE(pixelNear(frame.at(105, 110), kRed, 1)) << "fully erased: the mask shows";
    const int kept = 255 - 64;  // the snapshot keeps 191/255 of its alpha there
    // Blue at 191/255 over red gives 64 red and 191 blue. The tolerance of 2 allows for rounding
    // in the stamp and again when the snapshot is shown.
    EXPECT_TRUE(pixelNear(frame.at(115, 110), {255 - kept, 0, kept, 255}, 2)) << "partly erased";
    EXPECT_TRUE(pixelNear(frame.at(90, 110), kBlue, 0)) << "untouched";

    ASSERT_TRUE(snapshot->saveToFile("snapshot.png", ImageFormat::PNG));
    Picture saved = readSaved("snapshot.png");
    EXPECT_TRUE(pixelNear(saved.at(105, 110), {0, 0, 255, 0}, 0)) << "colour stays, alpha goes";
    EXPECT_TRUE(pixelNear(saved.at(115, 110), {0, 0, 255, kept}, 1));
}

TEST_F(RenderTextureTest, SavesPngWithAlphaAndJpegWithout) {
    RenderTexture* picture = RenderTexture::create(40, 30);
    // Clear colours run from 0 to 1, so an alpha of 0.5 is 127.5 in bytes, expected below as 128
    // give or take one.
    picture->clear(1, 0, 0, 0.5f);
    picture->begin();
    // place() also adds the square to the scene, but it is the visit between begin() and end()
    // that draws it into the picture.
    place(solid(10, 10, kGreen), 20, 10, scene)->visit();
    picture->end();

    ASSERT_TRUE(picture->saveToFile("Image_Save.png", ImageFormat::PNG));
    Picture png = readSaved("Image_Save.png");
    EXPECT_TRUE(pixelNear(png.at(5, 5), {255, 0, 0, 128}, 1));
    EXPECT_TRUE(pixelNear(png.at(25, 15), kGreen, 0));

    // The dress-up photo: JPEG bytes under the same name, replacing the PNG in one step.
    ASSERT_TRUE(picture->saveToFile("Image_Save.png", ImageFormat::JPEG));
    Picture jpeg = readSaved("Image_Save.png");
    // JPEG has no alpha, so the pixel reads as opaque. Its red stays at full strength rather than
    // being halved by the old alpha, and the tolerance of 6 covers lossy compression.
    EXPECT_TRUE(pixelNear(jpeg.at(5, 5), {255, 0, 0, 255}, 6));
    EXPECT_TRUE(pixelNear(jpeg.at(25, 15), kGreen, 6));
    EXPECT_EQ(folder.list(), std::vector<std::string>{"Image_Save.png"}) << "no temporary file is left";
}

TEST_F(RenderTextureTest, AWindowSizedPictureAtTheCentreCapturesExactlyTheFrame) {
    Node* level = Node::create();
    scene->addChild(level);
    place(solid(kWidth, kHeight, {40, 90, 160, 255}), 0, 0, level);
    Sprite* turned = place(solid(120, 60, {250, 200, 20, 255}), 300, 500, level);
    turned->setRotation(30);
    // A translucent, tinted sprite and the turned one above bring blending and slanted edges into
    // the comparison, where a different drawing path would show first.
    place(solid(200, 100, {255, 255, 255, 120}), 500, 100, level)->setColor({255, 100, 100});
    Picture frame = readFrameAfterStep();

    RenderTexture* capture = RenderTexture::create(kWidth, kHeight);
    capture->setPosition(kWidth / 2, kHeight / 2);
    capture->begin();
    level->visit();
    capture->end();
    ASSERT_TRUE(capture->saveToFile("share.png", ImageFormat::PNG));
    // Compares all bytes without tolerance, alpha included, so the capture must blend and
    // rasterise just as the window does.
    EXPECT_EQ(readSaved("share.png").bytes(), frame.bytes());
}

TEST_F(RenderTextureTest, FailedSavesSaySoWithTheFileName) {
    RenderTexture* picture = RenderTexture::create(8, 8);
    // The second name goes down one folder and up two, so it too ends outside the writable folder
    // although it starts inside.
    for (const char* name : {"../outside.png", "shots/../../outside.png", ""}) {
        LogCapture log;
        EXPECT_FALSE(picture->saveToFile(name, ImageFormat::PNG)) << name;
        EXPECT_TRUE(log.has(LogLevel::Error, {"refusing", name})) << log.all();
    }
    // A writable folder that cannot be made: it would sit inside a plain file.
    const std::string plainFile = folder.write("occupied", "x");
    files.setWritablePath(plainFile + "/data");
    LogCapture log;
    EXPECT_FALSE(picture->saveToFile("Image_Save.png", ImageFormat::PNG));
    EXPECT_TRUE(log.has(LogLevel::Error, {"Image_Save.png"})) << log.all();
}

TEST_F(RenderTextureTest, APictureTheDeviceCannotMakeShowsAndSavesNothing) {
    LogCapture log;
    RenderTexture* impossible = RenderTexture::create(100000, 8);
    // Creation still returns an object when the texture fails, so the calls below run on it as on
    // a usable picture, and saving reports the failure.
    ASSERT_NE(impossible, nullptr);
    EXPECT_TRUE(log.has(LogLevel::Error, {"100000 x 8"})) << log.all();
    scene->addChild(impossible);
    impossible->beginWithClear(1, 1, 1, 1);
    impossible->end();
    EXPECT_FALSE(impossible->saveToFile("none.png", ImageFormat::PNG));
    EXPECT_TRUE(pixelNear(readFrameAfterStep().at(10, 10), {0, 0, 0, 255}, 0));
}

}  // namespace
}  // namespace tide

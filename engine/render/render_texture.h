// RenderTexture: a node holding an offscreen picture that node trees are drawn into, shown by
// a sprite child and savable as an image file.
//
// The picture has a size in points, which what is drawn into it is laid out in, and a size in
// pixels, which it is held and saved in: by default as many as the points, or another number
// of another shape, as the screen stretches the design space over its pixels. It is
// transparent when made. Between begin() and end() every draw goes into it, placed by a
// projection of its points onto its pixels: a node at (x, y) lands at (x, y) points from the
// picture's bottom left, so a window-sized picture captures exactly what the frame shows, and
// one of the window's points in the frame's pixels captures it as the frame shows it. end()
// submits the drawing at once, so the picture is complete when it returns.
//
// The sprite shows the picture the right way up at its size in points, centred on the node's
// position, drawn with the normal alpha blend. Drawing into a picture with another blend
// function or colour mask is the drawn nodes' business (the spa erases its snapshot with blend
// ZERO, ONE_MINUS_SRC_ALPHA and an alpha-only mask).
#pragma once

#include <string>

#include "base/ref.h"
#include "render/image_codec.h"
#include "render/renderer.h"
#include "scene/node.h"

namespace tide {

class Sprite;

class RenderTexture : public Node {
public:
    // A picture the device cannot make is logged; the node then shows nothing and saves nothing.
    // Of width x height pixels, and as many points.
    static RenderTexture* create(int width, int height);
    // Of `points`, held in widthPixels x heightPixels.
    static RenderTexture* create(Size points, int widthPixels, int heightPixels);
    RenderTexture() = default;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the picture now, outside begin()/end() as well as inside.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return sprite_.get(); }
    Size getPointSize() const { return points_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

    // Writes the picture to `name` in the writable folder (files().writablePath()) as PNG
    // with alpha or JPEG without, replacing the file in one step. Returns whether the file
    // was written; a failure is logged with the file name. `name` is a plain relative name:
    // one that climbs out of the writable folder is refused.
    bool saveToFile(const std::string& name, ImageFormat format);

protected:
    ~RenderTexture() override;

private:
    void makePicture(Size points, int width, int height);

    RenderTargetId target_ = 0;
    Size points_;
    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;  // begin() calls not yet ended
    RefPtr<Sprite> sprite_;
};

}  // namespace tide

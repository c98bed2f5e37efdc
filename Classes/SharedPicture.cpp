#include "SharedPicture.h"

#include <algorithm>
#include <cmath>

#include "ScreenMetrics.h"
#include "platform/view.h"
#include "render/render_texture.h"
#include "scene/director.h"

namespace {

// The art is drawn 768 pixels across the screen: a coarser picture loses some of it, and one
// more than twice as fine only shows its pixels larger.
constexpr float kArtWidth = kDesignWidth;
constexpr float kFinestWidth = 2.0f * kArtWidth;
// A picture any phone of today can hold as a texture.
constexpr float kLongestSide = 4096.0f;

}  // namespace

tide::RenderTexture* createSharedPicture() {
    tide::Director& director = *tide::Director::getInstance();
    tide::Size window = director.getWinSize();
    const tide::View* view = director.getView();
    tide::Size shown = view ? view->getViewport().size : window;
    float scale = std::clamp(shown.width, kArtWidth, kFinestWidth) / shown.width;
    scale = std::min(scale, kLongestSide / shown.height);
    tide::RenderTexture* picture = tide::RenderTexture::create(
        window, static_cast<int>(std::lround(shown.width * scale)), static_cast<int>(std::lround(shown.height * scale)));
    picture->setPosition(window.width / 2.0f, window.height / 2.0f);
    return picture;
}

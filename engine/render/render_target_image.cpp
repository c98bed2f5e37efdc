/*
 * Carries a target's pixels to an image file by reading, encoding and writing in turn; a step that
 * fails logs the path and returns false, so the later ones never run.
 */
#include "render/render_target_image.h"

#include "base/log.h"
#include "platform/file_lookup.h"
#include "platform/services.h"

namespace tide {

bool saveRenderTargetImage(Renderer& renderer, RenderTargetId target, int width, int height,
                           ImageFormat format, const std::string& path) {
    Image image;
    image.width = width;
    image.height = height;
    // A zero or negative side counts as 0, which leaves the buffer empty and ends the save before
    // readPixels() is called; 3 x 2 pixels take 24 bytes.
    image.rgba.resize(static_cast<std::size_t>(width > 0 ? width : 0) *
                      static_cast<std::size_t>(height > 0 ? height : 0) * 4);
    if (image.rgba.empty() || !renderer.readPixels(target, width, height, image.rgba.data())) {
        TIDE_LOG_ERROR("cannot save \"%s\": the picture of %d x %d pixels cannot be read", path.c_str(),
                       width, height);
        return false;
    }
    std::string bytes;
    if (!imageCodec().encode(image, format, bytes)) {
        TIDE_LOG_ERROR("cannot save \"%s\": the picture cannot be encoded", path.c_str());
        return false;
    }
    if (!files().writeFileAtomically(path, bytes)) {
        TIDE_LOG_ERROR("cannot save \"%s\": the file cannot be written", path.c_str());
        return false;
    }
    return true;
}

}  // namespace tide

// Saving what a render target (or the frame) shows as an image file.
#pragma once

#include <string>

#include "render/image_codec.h"
#include "render/renderer.h"

namespace tide {

// Reads the target's pixels, encodes them with imageCodec() and writes them to `path` through
// files().writeFileAtomically, so a reader never sees half a picture. Returns whether the file
// was written; a failure is logged with the path.
bool saveRenderTargetImage(Renderer& renderer, RenderTargetId target, int width, int height,
                           ImageFormat format, const std::string& path);

}  // namespace tide

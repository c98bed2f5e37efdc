// The picture of a level that the player shares (the settings panel's share, the wardrobe's
// photo): what the screen shows, in its true proportions.
#pragma once

namespace tide {
class RenderTexture;
}

// A render texture of the whole design space, centred on the window and not in the scene.
// Exact fit stretches the design space over the screen's shape, and every screen lays itself
// out to look right stretched so: the picture holds the design space in pixels of that shape
// too. It has as many as the screen gives the game, but no fewer than the art's own 768 across
// and no more than twice that (nor more than 4096 high), keeping the shape.
tide::RenderTexture* createSharedPicture();

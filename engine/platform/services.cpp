/*
 * Holds one table of service pointers behind the accessor functions and fills it with null
 * implementations until others are installed. The table and the null objects are function-local
 * statics, so the first call that needs them builds them, even during static initialisation
 * elsewhere. Installing overwrites pointers in place; resetting points the table back at the same
 * null objects, which keep whatever state they have gathered.
 */
#include "platform/services.h"

#include "platform/log_message_box.h"
#include "platform/memory_file_lookup.h"
#include "platform/memory_settings_store.h"
#include "platform/silent_audio_engine.h"
#include "render/image_codec.h"
#include "render/null_renderer.h"

namespace tide {

namespace {

class NoImageCodec : public ImageCodec {
public:
    bool decode(const std::string&, Image& out, std::string& error) override {
        out = {};
        error = "no image codec installed";
        return false;
    }
    bool encode(const Image&, ImageFormat, std::string& out, int) override {
        out.clear();
        return false;
    }
};

struct NullServices {
    NullRenderer renderer;
    MemoryFileLookup files;
    MemorySettingsStore settings;
    SilentAudioEngine audio;
    LogMessageBox messageBox;
    NoImageCodec images;
};

NullServices& nulls() {
    static NullServices services;
    return services;
}

// The initialiser calls nulls(), so the null objects are fully built before the table first holds
// their addresses.
Services& current() {
    static Services services{&nulls().renderer, &nulls().files,      &nulls().settings,
                             &nulls().audio,    &nulls().messageBox, &nulls().images};
    return services;
}

}  // namespace

// The pointers are copied, so the argument may be a temporary, but the objects it points to must
// outlive their use. Passing only a renderer changes that one pointer.
void installServices(const Services& services) {
    Services& s = current();
    if (services.renderer) s.renderer = services.renderer;
    if (services.files) s.files = services.files;
    if (services.settings) s.settings = services.settings;
    if (services.audio) s.audio = services.audio;
    if (services.messageBox) s.messageBox = services.messageBox;
    if (services.images) s.images = services.images;
}

void resetServices() {
    current() = Services{&nulls().renderer, &nulls().files,      &nulls().settings,
                         &nulls().audio,    &nulls().messageBox, &nulls().images};
}

Renderer& renderer() { return *current().renderer; }
FileLookup& files() { return *current().files; }
SettingsStore& settings() { return *current().settings; }
AudioEngine& audio() { return *current().audio; }
MessageBox& messageBox() { return *current().messageBox; }
ImageCodec& imageCodec() { return *current().images; }

}  // namespace tide

// The platform services in use, reached from anywhere in the engine and the game.
//
// Until a platform installs its own, each service is a null implementation that needs no
// device: a renderer that draws nothing but keeps textures and counters, an audio engine
// that plays silently and hands out ids, settings and files kept in memory, a message box
// that only logs, and an image codec that decodes nothing. The player and the Android entry
// install the real ones at start-up.
#pragma once

namespace tide {

class Renderer;
class FileLookup;
class SettingsStore;
class AudioEngine;
class MessageBox;
class ImageCodec;

struct Services {
    Renderer* renderer = nullptr;
    FileLookup* files = nullptr;
    SettingsStore* settings = nullptr;
    AudioEngine* audio = nullptr;
    MessageBox* messageBox = nullptr;
    ImageCodec* images = nullptr;
};

// Installs the given services; members left null keep the service currently in use.
// The caller keeps ownership and keeps them alive until they are replaced or the program ends.
void installServices(const Services& services);
// Puts every null implementation back.
void resetServices();

Renderer& renderer();
FileLookup& files();
SettingsStore& settings();
AudioEngine& audio();
MessageBox& messageBox();
ImageCodec& imageCodec();

}  // namespace tide

// The fixture of the application core's tests: the engine's null services with settings,
// sound, files and message box the test can look into, a host that writes its calls down, a
// journal that puts settings writes, flushes, property-list reads, host calls and scene runs
// in the order they happened, and the game's globals put back afterwards.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "GameGlobals.h"
#include "ScreenClassification.h"
#include "engine/engine_fixture.h"
#include "engine/log_capture.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box.h"
#include "platform/silent_audio_engine.h"
#include "platform/view.h"
#include "recording_host.h"

namespace game_test {

using Journal = std::vector<std::string>;

class JournalledSettings : public tide::MemorySettingsStore {
public:
    explicit JournalledSettings(Journal& journal) : journal_(journal) {}
    bool getBool(const std::string& key, bool defaultValue) const override {
        journal_.push_back("get " + key);
        return MemorySettingsStore::getBool(key, defaultValue);
    }
    void setBool(const std::string& key, bool value) override {
        journal_.push_back("set " + key + " = " + (value ? "true" : "false"));
        MemorySettingsStore::setBool(key, value);
    }
    void setFloat(const std::string& key, float value) override {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        journal_.push_back("set " + key + " = " + text);
        MemorySettingsStore::setFloat(key, value);
    }
    void flush() override { journal_.push_back("flush"); }

private:
    Journal& journal_;
};

// Reads of property lists go into the journal (images are read too, as screens load them,
// but where they come in is the scenes' business).
class JournalledFiles : public tide::MemoryFileLookup {
public:
    explicit JournalledFiles(Journal& journal) : journal_(journal) {}
    std::optional<std::string> readFile(const std::string& name) const override {
        if (name.ends_with(".plist")) journal_.push_back("read " + name);
        return MemoryFileLookup::readFile(name);
    }

private:
    Journal& journal_;
};

class RecordingMessageBox : public tide::MessageBox {
public:
    void show(const std::string& text, const std::string& title) override { shown.push_back(title + ": " + text); }
    std::vector<std::string> shown;
};

// Every global of the application core, as the library starts with them.
struct GameGlobalsGuard {
    GameGlobalsGuard() : saved(capture()) {}
    ~GameGlobalsGuard() { restore(saved); }

    struct Values {
        int LanguageID, music, effects;
        bool isMainScreen, isMultiLanguagePopupOpen, isLanguageByDevice;
        bool IsScaleWithAnimation, isAppBackground;
        float ScalePixels, ViewScale;
        tide::ValueMap towerPositions;
        ScreenClassification screenClass;
        Look look;
    };
    static Values capture() {
        return {LanguageID,           music,           effects,     isMainScreen,   isMultiLanguagePopupOpen,
                isLanguageByDevice,   IsScaleWithAnimation, isAppBackground, ScalePixels, ViewScale,
                towerPositions,       screenClass,     look};
    }
    static void restore(const Values& v) {
        LanguageID = v.LanguageID;
        music = v.music;
        effects = v.effects;
        isMainScreen = v.isMainScreen;
        isMultiLanguagePopupOpen = v.isMultiLanguagePopupOpen;
        isLanguageByDevice = v.isLanguageByDevice;
        IsScaleWithAnimation = v.IsScaleWithAnimation;
        isAppBackground = v.isAppBackground;
        ScalePixels = v.ScalePixels;
        ViewScale = v.ViewScale;
        towerPositions = v.towerPositions;
        screenClass = v.screenClass;
        look = v.look;
    }

    Values saved;
};

class AppCoreTest : public tide::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tide::installServices({.files = &gameFiles, .settings = &settings, .audio = &audio, .messageBox = &messages});
        gameFiles.setSearchPaths({"/assets"});
        gameFiles.setWritablePath("/data/");
        host.journal = &journal;
    }

    // Launches the game on a device with the given frame and language, as a platform does.
    void launch(tide::Size frame = {768, 1024}, const std::string& deviceLanguage = "en") {
        director.setView(tide::View::create("device", frame));
        director.setSceneObserver([this](tide::Scene*) {
            tide::Size window = director.getWinSize();
            journal.push_back("scene at " + std::to_string(static_cast<int>(window.width)) + "x" +
                              std::to_string(static_cast<int>(window.height)));
        });
        app.setCurrentLanguageCode(deviceLanguage);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }

    void addAsset(const std::string& name, std::string bytes) {
        gameFiles.addFile("/assets/" + name, std::move(bytes));
    }

    GameGlobalsGuard globals;
    Journal journal;
    JournalledFiles gameFiles{journal};
    JournalledSettings settings{journal};
    tide::SilentAudioEngine audio;
    RecordingMessageBox messages;
    RecordingHost host;
    AppDelegate app;
};

}  // namespace game_test

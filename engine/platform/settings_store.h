// The key-value settings store: typed values under string keys, persisted on flush().
#pragma once

#include <string>

#include "base/value.h"

namespace tide {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool getBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    // The value as it is stored, of whatever type; null when the key is absent. The typed
    // getters convert leniently (a string "19" reads as 19); this tells what is there.
    virtual Value getValue(const std::string& key) const = 0;

    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    // Asks for the store to be written. The write waits for writeFlushed(), which the director
    // calls at the end of every frame, when the app goes to the background and when the game
    // ends: however many flushes a frame makes, the store is written once, and what a frame
    // flushed is on disk before the next frame starts.
    virtual void flush() = 0;
    // Writes the whole store now if a flush asked for it since the last write. Returns false
    // (and logs why) when it could not be written, in which case the file on disk keeps its
    // previous content and the store waits for the next flush to try again.
    virtual bool writeFlushed() = 0;
};

}  // namespace tide

// The key-value settings store: typed values under string keys, persisted on flush().
#pragma once

#include <string>

namespace tide {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool getBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;

    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    // Writes the whole store; returns false (and logs why) when it could not be written,
    // in which case the file on disk keeps its previous content.
    virtual bool flush() = 0;
};

}  // namespace tide

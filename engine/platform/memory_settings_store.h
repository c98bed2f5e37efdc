// Settings kept in memory: the null settings service, and the typed store that a persistent
// store loads into and writes out from.
#pragma once

#include <map>

#include "base/value.h"
#include "platform/settings_store.h"

namespace tide {

class MemorySettingsStore : public SettingsStore {
public:
    bool getBool(const std::string& key, bool defaultValue = false) const override;
    int getInt(const std::string& key, int defaultValue = 0) const override;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    Value getValue(const std::string& key) const override { return valueForKey(values_, key); }
    // Nothing to persist.
    void flush() override {}
    bool writeFlushed() override { return true; }

    // Every key with its typed value (Boolean, Integer, Real or String).
    const ValueMap& values() const { return values_; }
    void replaceValues(ValueMap values) { values_ = std::move(values); }

private:
    ValueMap values_;
};

}  // namespace tide

/*
 * Keeps typed settings in one map of Values. Getters give the caller's default when the Value
 * looked up is null, and otherwise convert what is stored through Value's own accessors. Setters
 * replace the whole entry, so the last write also decides the stored type.
 */
#include "platform/memory_settings_store.h"

namespace tide {

bool MemorySettingsStore::getBool(const std::string& key, bool defaultValue) const {
    // Testing for null rather than for false lets a stored false win over a default of true.
    const Value& v = valueForKey(values_, key);
    return v.isNull() ? defaultValue : v.asBool();
}

int MemorySettingsStore::getInt(const std::string& key, int defaultValue) const {
    const Value& v = valueForKey(values_, key);
    return v.isNull() ? defaultValue : v.asInt();
}

float MemorySettingsStore::getFloat(const std::string& key, float defaultValue) const {
    const Value& v = valueForKey(values_, key);
    return v.isNull() ? defaultValue : v.asFloat();
}

std::string MemorySettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    const Value& v = valueForKey(values_, key);
    return v.isNull() ? defaultValue : v.asString();
}

void MemorySettingsStore::setBool(const std::string& key, bool value) { values_[key] = Value(value); }
void MemorySettingsStore::setInt(const std::string& key, int value) { values_[key] = Value(value); }
void MemorySettingsStore::setFloat(const std::string& key, float value) { values_[key] = Value(value); }
void MemorySettingsStore::setString(const std::string& key, const std::string& value) {
    values_[key] = Value(value);
}

}  // namespace tide

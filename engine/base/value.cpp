/*
 * Stores one dynamically typed value as a type tag plus a field for each kind of content. The tag
 * decides which field the conversions and comparison read; strings, data and dates share one
 * field, while containers live on the heap and are owned by their value. Copies are therefore
 * deep, and moves hand the container over. Reading never fails: unsuitable content gives a zero,
 * false or empty result, but the non-const container accessors replace it.
 */
#include "base/value.h"

#include <cstdlib>
#include <cstdio>
#include <limits>

namespace tide {

namespace {

// Shared fallbacks, so that lookups returning a reference have something lasting to refer to when
// nothing is found.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const Value kNullValue;

// Decimal text to a number without locale surprises; junk reads as 0.
double parseNumber(const std::string& s) {
    const char* begin = s.c_str();
    char* end = nullptr;
    // Parsing stops at the first character that does not fit, so "12abc" gives 12; only text with
    // no leading number gives 0.
    double v = std::strtod(begin, &end);
    return end == begin ? 0.0 : v;
}

long long clampToInt64(double v) {
    if (!(v == v)) return 0;  // NaN
    // Converting an out-of-range double to an integer is undefined, so the limits apply before the
    // cast. The threshold sits a little under 2^63 (about 9.223e18), and values from there up snap
    // to the maximum.
    if (v >= 9.2e18) return std::numeric_limits<long long>::max();
    if (v <= -9.2e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

int clampToInt(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

Value::Value(bool v) : type_(Type::Boolean), bool_(v) {}
Value::Value(int v) : type_(Type::Integer), int_(v) {}
Value::Value(long long v) : type_(Type::Integer), int_(v) {}
Value::Value(double v) : type_(Type::Real), real_(v) {}
Value::Value(float v) : type_(Type::Real), real_(v) {}
// A null pointer becomes an empty string, because std::string must not be built from null.
Value::Value(const char* v) : type_(Type::String), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::String), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value Value::data(std::string bytes) {
    Value v(std::move(bytes));
    // Built as a String and then retagged, so the bytes stay in string_ but no longer convert to
    // numbers or compare equal to a String.
    v.type_ = Type::Data;
    return v;
}

Value Value::date(std::string iso8601) {
    Value v(std::move(iso8601));
    v.type_ = Type::Date;
    return v;
}

Value::Value(const Value& o) { copyFrom(o); }

Value::Value(Value&& o) noexcept
    : type_(o.type_),
      bool_(o.bool_),
      int_(o.int_),
      real_(o.real_),
      string_(std::move(o.string_)),
      vector_(std::move(o.vector_)),
      map_(std::move(o.map_)) {
    // The source has lost its container, so a tag still saying Vector or Map would make the
    // mutable accessors dereference null.
    o.type_ = Type::None;
}

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        // Copying first lets a value be assigned from one of its own elements: the copy is
        // complete before the old container goes away.
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this != &o) {
        type_ = o.type_;
        bool_ = o.bool_;
        int_ = o.int_;
        real_ = o.real_;
        string_ = std::move(o.string_);
        vector_ = std::move(o.vector_);
        map_ = std::move(o.map_);
        o.type_ = Type::None;
    }
    return *this;
}

Value::~Value() = default;

void Value::destroy() {
    type_ = Type::None;
    string_.clear();
    vector_.reset();
    map_.reset();
}

// Copies containers element by element, recursively. It does not clear old ones, so it expects a
// freshly constructed value.
void Value::copyFrom(const Value& o) {
    type_ = o.type_;
    bool_ = o.bool_;
    int_ = o.int_;
    real_ = o.real_;
    string_ = o.string_;
    if (o.vector_) vector_ = std::make_unique<ValueVector>(*o.vector_);
    if (o.map_) map_ = std::make_unique<ValueMap>(*o.map_);
}

bool Value::asBool() const {
    switch (type_) {
        case Type::Boolean: return bool_;
        case Type::Integer: return int_ != 0;
        case Type::Real: return real_ != 0.0;
        // Only these exact spellings are false: "0.0" and "False" both read as true.
        case Type::String: return !(string_.empty() || string_ == "0" || string_ == "false");
        default: return false;
    }
}

long long Value::asInt64() const {
    switch (type_) {
        case Type::Boolean: return bool_ ? 1 : 0;
        case Type::Integer: return int_;
        case Type::Real: return clampToInt64(real_);
        case Type::String: return clampToInt64(parseNumber(string_));
        default: return 0;
    }
}

// Narrows in two clamped steps: the text "3000000000" becomes 3000000000 and then 2147483647.
int Value::asInt() const { return clampToInt(asInt64()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::Boolean: return bool_ ? 1.0 : 0.0;
        case Type::Integer: return static_cast<double>(int_);
        case Type::Real: return real_;
        case Type::String: return parseNumber(string_);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    switch (type_) {
        case Type::Boolean: return bool_ ? "true" : "false";
        case Type::Integer: return std::to_string(int_);
        case Type::Real: {
            char buf[64];
            // Seventeen significant digits are enough to read the same double back, at the cost of
            // longer text: 0.1 is written as 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", real_);
            return buf;
        }
        case Type::String:
        case Type::Data:
        case Type::Date: return string_;
        default: return {};
    }
}

const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : kEmptyMap; }

// Whatever else the value held is discarded. The reference points into this value's own container,
// so it must not be used after the value is destroyed or changes type.
ValueVector& Value::asValueVector() {
    if (type_ != Type::Vector) {
        destroy();
        type_ = Type::Vector;
        vector_ = std::make_unique<ValueVector>();
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) {
        destroy();
        type_ = Type::Map;
        map_ = std::make_unique<ValueMap>();
    }
    return *map_;
}

bool Value::operator==(const Value& o) const {
    // No conversion takes place: Integer 1 and Real 1.0 differ, as do a String and a Date with the
    // same text.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::None: return true;
        case Type::Boolean: return bool_ == o.bool_;
        case Type::Integer: return int_ == o.int_;
        case Type::Real: return real_ == o.real_;
        case Type::String:
        case Type::Data:
        case Type::Date: return string_ == o.string_;
        case Type::Vector: return *vector_ == *o.vector_;
        case Type::Map: return *map_ == *o.map_;
    }
    return false;
}

// The result refers to the entry inside the map, or to the shared null value, so it must not
// outlive that entry.
const Value& valueForKey(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? kNullValue : it->second;
}

}  // namespace tide

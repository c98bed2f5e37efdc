// Value: the dynamically typed data of property lists (dictionaries, arrays, strings,
// numbers, booleans, raw data and dates), as the plist reader produces and the game reads.
//
// Conversions are lenient in the way stored data needs: a string "412.50" reads as the
// number 412.5, a number reads as its decimal text, and anything that does not convert
// reads as 0, false or "" rather than failing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tide {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { None, Boolean, Integer, Real, String, Data, Date, Vector, Map };

    Value() = default;
    Value(bool v);
    Value(int v);
    Value(long long v);
    Value(double v);
    Value(float v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    // Raw bytes (a plist <data> element, already base64-decoded).
    static Value data(std::string bytes);
    // A plist <date> element, kept as its ISO 8601 text.
    static Value date(std::string iso8601);

    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::None; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

    bool asBool() const;
    int asInt() const;
    long long asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // The container inside, or an empty one when the value holds something else.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();  // turns a non-vector value into an empty vector first
    ValueMap& asValueMap();        // turns a non-map value into an empty map first

    bool operator==(const Value& o) const;

private:
    void destroy();
    void copyFrom(const Value& o);

    Type type_ = Type::None;
    bool bool_ = false;
    long long int_ = 0;
    double real_ = 0.0;
    std::string string_;  // String, Data and Date
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

// Looks up `key` in `map`; a missing key yields a null Value.
const Value& valueForKey(const ValueMap& map, const std::string& key);

}  // namespace tide

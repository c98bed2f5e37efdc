// JNI method signatures, as far as the host bridge uses them: "(Ljava/lang/String;I)V".
// Parameters are Java's String, int and boolean; a method returns nothing, a boolean, an int
// or an object (which the game does not keep).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace host {

// The two shapes most host methods have.
inline constexpr const char* kTakesNothing = "()V";
inline constexpr const char* kTakesString = "(Ljava/lang/String;)V";

enum class JavaType { Void, Boolean, Int, String, Object };

struct JniSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;
};

// The signature read, or nothing when it is malformed or takes a parameter of another type.
std::optional<JniSignature> parseJniSignature(std::string_view signature);

}  // namespace host

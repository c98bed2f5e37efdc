/*
 * Reads a JNI signature from left to right into a list of parameter types and one result type.
 * Parameters are taken off the front one by one, while the text after the closing parenthesis must
 * be a single result type as a whole. The accepted set is narrower for parameters than for
 * results: an object or array may be returned, but String is the one object type that can be
 * passed.
 */
#include "jni_signature.h"

namespace host {

namespace {

constexpr std::string_view kJavaString = "Ljava/lang/String;";

// The object type at the front of `text` ("Lpath;" or an array "[..."); its length, or 0.
std::size_t objectTypeLength(std::string_view text) {
    std::size_t dimensions = 0;
    while (dimensions < text.size() && text[dimensions] == '[') ++dimensions;
    std::string_view element = text.substr(dimensions);
    if (element.empty()) return 0;
    if (element.front() == 'L') {
        std::size_t end = element.find(';');
        // With "[[Lp;" there are 2 dimensions and the semicolon is at 2 in the element, so the
        // length is 2 + 2 + 1 = 5. A semicolon at 1 means "L;", which names no class.
        return end == std::string_view::npos || end == 1 ? 0 : dimensions + end + 1;
    }
    // A primitive counts as an object only inside an array: "[I" gives 2, a bare "I" gives 0.
    if (dimensions > 0 && std::string_view("ZBCSIJFD").find(element.front()) != std::string_view::npos) {
        return dimensions + 1;
    }
    return 0;
}

std::optional<JavaType> parseResult(std::string_view text) {
    if (text == "V") return JavaType::Void;
    if (text == "Z") return JavaType::Boolean;
    if (text == "I") return JavaType::Int;
    // The type must fill the text: "Lp;x" measures 3 of 4 characters and is refused. A String
    // result also comes back as Object.
    if (!text.empty() && objectTypeLength(text) == text.size()) return JavaType::Object;
    return std::nullopt;
}

}  // namespace

std::optional<JniSignature> parseJniSignature(std::string_view signature) {
    if (signature.empty() || signature.front() != '(') return std::nullopt;
    std::size_t close = signature.find(')');
    if (close == std::string_view::npos) return std::nullopt;

    JniSignature parsed;
    std::string_view parameters = signature.substr(1, close - 1);
    while (!parameters.empty()) {
        if (parameters.front() == 'Z' || parameters.front() == 'I') {
            parsed.parameters.push_back(parameters.front() == 'Z' ? JavaType::Boolean : JavaType::Int);
            parameters.remove_prefix(1);
        } else if (parameters.starts_with(kJavaString)) {
            parsed.parameters.push_back(JavaType::String);
            parameters.remove_prefix(kJavaString.size());
        } else {
            return std::nullopt;
        }
    }
    std::optional<JavaType> result = parseResult(signature.substr(close + 1));
    if (!result) return std::nullopt;
    parsed.result = *result;
    return parsed;
}

}  // namespace host

/*
 * Checks the parser that turns a JNI method signature into parameter types and a result type, with
 * one table of signatures it accepts and one it refuses. Parameters are narrower than results: an
 * object or array may be returned, but not passed unless it is a String.
 */
#include <gtest/gtest.h>

#include "jni_signature.h"

namespace host_test {
namespace {

using host::JavaType;

TEST(JniSignature, ReadsTheParametersAndResultTheBridgeCanPass) {
    struct Case {
        const char* signature;
        std::vector<JavaType> parameters;
        JavaType result;
    };
    // A String is its own type as a parameter but counts as Object when returned, like other
    // classes and arrays.
    const Case cases[] = {
        {"()V", {}, JavaType::Void},
        {"(Ljava/lang/String;)V", {JavaType::String}, JavaType::Void},
        {"(ZI)Z", {JavaType::Boolean, JavaType::Int}, JavaType::Boolean},
        {"(ILjava/lang/String;)I", {JavaType::Int, JavaType::String}, JavaType::Int},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {JavaType::String, JavaType::String, JavaType::String, JavaType::Int}, JavaType::Void},
        {"()Lcom/shellora/app/ShelloraActivity;", {}, JavaType::Object},
        {"()Ljava/lang/String;", {}, JavaType::Object},
        {"()[I", {}, JavaType::Object},
        {"()[[Ljava/lang/Object;", {}, JavaType::Object},
    };
    for (const Case& c : cases) {
        std::optional<host::JniSignature> parsed = host::parseJniSignature(c.signature);
        // Stops the test here on failure, because the lines below dereference the optional.
        ASSERT_TRUE(parsed) << c.signature;
        EXPECT_EQ(parsed->parameters, c.parameters) << c.signature;
        EXPECT_EQ(parsed->result, c.result) << c.signature;
    }
}

TEST(JniSignature, RefusesWhatIsMalformedOrCannotBePassed) {
    // Some of these, such as "(J)V", are valid JNI but have a parameter the bridge can't pass. The
    // last one shows that even a trailing space is refused.
    for (const char* signature : {"", "V", "()", "(", ")V", "(V)V", "(J)V", "(F)V", "([I)V", "(Ljava/lang/Object;)V",
                                  "(Ljava/lang/String)V", "()L;", "()Lcom/x", "()[", "()VV", "()Q", "(I)V "}) {
        EXPECT_FALSE(host::parseJniSignature(signature)) << '"' << signature << '"';
    }
}

}  // namespace
}  // namespace host_test

// Text between C++ (UTF-8) and Java (UTF-16). JNI's own "UTF" functions use Java's modified
// UTF-8, which differs for characters beyond U+FFFF and for NUL, so the bridge converts
// through UTF-16 itself. Malformed UTF-8 becomes U+FFFD, as do unpaired surrogates coming back.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace host {

// A new local reference, or null (with a pending OutOfMemoryError) when Java has no room.
jstring toJavaString(JNIEnv* env, std::string_view text);

// The text of `text`; "" for a null reference.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace host

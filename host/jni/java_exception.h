// A Java exception left pending would make the next JNI call undefined, so every call into
// Java that may throw is followed by this look.
#pragma once

#include <jni.h>

namespace host {

// Clears a pending exception; says whether there was one.
inline bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace host

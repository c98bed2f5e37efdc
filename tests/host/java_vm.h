// The JVM of the host tests: the JDK's, embedded in the test program, with the Java stand-ins
// for the host's classes on its class path and the Android library's folder on its library
// path. Made once per program, on the thread that first asks; it lives until the program ends.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "host_bridge.h"
#include "jni/java_string.h"

namespace host_test {

inline JNIEnv* javaEnvironment() {
    static JNIEnv* env = [] {
        std::string classPath = "-Djava.class.path=" SHELLORA_HOST_STANDIN_CLASSES;
        std::string libraryPath = "-Djava.library.path=" SHELLORA_ANDROID_LIBRARY_DIR;
        // CheckJNI turns a misuse of JNI by the bridge (a call with an exception pending, a
        // wrong reference) into a fatal error; the interpreter alone keeps the VM light.
        std::vector<std::string> words = {classPath, libraryPath, "-Xcheck:jni", "-Xint", "-XX:+UseSerialGC"};
        std::vector<JavaVMOption> options;
        for (std::string& word : words) options.push_back({word.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* created = nullptr;
        bool made = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &arguments) == JNI_OK;
        return made ? created : nullptr;
    }();
    return env;
}

// Local references made while it lives are released when it goes.
class JavaFrame {
public:
    explicit JavaFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(32); }
    ~JavaFrame() { env_->PopLocalFrame(nullptr); }
    JavaFrame(const JavaFrame&) = delete;
    JavaFrame& operator=(const JavaFrame&) = delete;

private:
    JNIEnv* env_;
};

class JavaVmTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = javaEnvironment();
        ASSERT_NE(env, nullptr) << "no JVM";
        // Initialising the bridge class loads the library, as the host app does on start.
        JavaFrame frame(env);
        ASSERT_NE(staticMethod(host::HostClass::Bridge, "deliver", kDeliver), nullptr);
        takeHostCalls();
    }
    void TearDown() override { EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending"; }

    static constexpr const char* kDeliver = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

    jclass javaClass(const std::string& path) const {
        jclass found = env->FindClass(path.c_str());
        if (!found) env->ExceptionDescribe();
        return found;
    }
    jmethodID staticMethod(host::HostClass role, const char* name, const char* signature) const {
        jclass type = javaClass(host::classPath(role));
        jmethodID method = type ? env->GetStaticMethodID(type, name, signature) : nullptr;
        if (!method) env->ExceptionDescribe();
        return method;
    }

    // Makes the game's callback `name` through the bridge class's Java side; its answer, or "".
    std::string deliver(const std::string& name, const char* argument = "") const {
        JavaFrame frame(env);
        jvalue arguments[2];
        arguments[0].l = host::toJavaString(env, name);
        arguments[1].l = argument ? host::toJavaString(env, argument) : nullptr;
        jclass type = javaClass(host::classPath(host::HostClass::Bridge));
        auto answer = static_cast<jstring>(
            env->CallStaticObjectMethodA(type, staticMethod(host::HostClass::Bridge, "deliver", kDeliver), arguments));
        return describedException() ? "" : host::fromJavaString(env, answer);
    }

    // Every call the stand-ins received since the last take, as "class/Path.method(arguments)".
    std::vector<std::string> takeHostCalls() const {
        JavaFrame frame(env);
        jclass calls = javaClass("shellora/hosttest/HostCalls");
        jmethodID take = env->GetStaticMethodID(calls, "take", "()[Ljava/lang/String;");
        auto taken = static_cast<jobjectArray>(env->CallStaticObjectMethod(calls, take));
        std::vector<std::string> lines;
        if (describedException()) return lines;
        for (jsize i = 0; i < env->GetArrayLength(taken); ++i) {
            auto line = static_cast<jstring>(env->GetObjectArrayElement(taken, i));
            if (describedException()) break;
            lines.push_back(host::fromJavaString(env, line));
        }
        return lines;
    }

    // Prints and clears a pending exception; says whether there was one. (CheckJNI wants
    // every call that may throw to be followed by a look.)
    bool describedException() const {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionDescribe();
        return true;
    }

    // The call line a stand-in records.
    static std::string call(host::HostClass role, const std::string& methodAndArguments) {
        return host::classPath(role) + "." + methodAndArguments;
    }

    JNIEnv* env = nullptr;
};

}  // namespace host_test

/*
 * Turns a call from the game into a call of a static Java method. invoke() gets the thread's
 * environment, clears a leftover exception and opens a frame for local references; inside that
 * frame callWithin() finds the class and the method, converts the arguments and makes the call.
 * Each step that fails clears its exception before it logs and returns, because hardly any JNI
 * function may be used while one is pending. The caller learns the outcome from the CallResult
 * alone, as the Java method's own return value is dropped.
 */
#include "jni/jni_host_bridge.h"

#include <vector>

#include "base/log.h"
#include "jni/java_exception.h"
#include "jni/java_string.h"

namespace host {

namespace {

const char* const kTag = "host";

// Every local reference made while it lives is released when it goes.
class LocalFrame {
public:
    // PushLocalFrame returns 0 on success; otherwise an OutOfMemoryError is pending and there is
    // no frame to pop, which is why the outcome is kept. A call with three strings and an int asks
    // for 4 + 2 = 6 references and uses at most 5, since the int needs none.
    LocalFrame(JNIEnv* env, std::size_t references)
        : env_(env), pushed_(env->PushLocalFrame(static_cast<jint>(references)) == 0) {}
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

// The arguments as JNI values; false when a string could not be made.
bool toJavaValues(JNIEnv* env, const std::vector<HostArgument>& arguments, std::vector<jvalue>& values) {
    for (const HostArgument& argument : arguments) {
        jvalue value{};
        if (const auto* text = std::get_if<std::string>(&argument)) {
            // The new string belongs to the frame opened in invoke(), so those already made are
            // released too when a later one fails.
            value.l = toJavaString(env, *text);
            if (!value.l) return false;
        } else if (const auto* number = std::get_if<int>(&argument)) {
            value.i = *number;
        } else {
            value.z = std::get<bool>(argument) ? JNI_TRUE : JNI_FALSE;
        }
        values.push_back(value);
    }
    return true;
}

// JNI wants the call function that fits the method's return type, hence the switch even though the
// results are ignored. A returned object is a local reference and goes with the frame.
void callStaticMethod(JNIEnv* env, jclass type, jmethodID method, JavaType result, const jvalue* values) {
    switch (result) {
        case JavaType::Void: env->CallStaticVoidMethodA(type, method, values); break;
        case JavaType::Boolean: env->CallStaticBooleanMethodA(type, method, values); break;
        case JavaType::Int: env->CallStaticIntMethodA(type, method, values); break;
        case JavaType::String:
        case JavaType::Object: env->CallStaticObjectMethodA(type, method, values); break;
    }
}

}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, ClassPaths classPaths) : vm_(vm), classPaths_(std::move(classPaths)) {}

JniHostBridge::ClassPaths JniHostBridge::defaultClassPaths() {
    return [](HostClass role) { return classPath(role); };
}

JNIEnv* JniHostBridge::environment() {
    void* env = nullptr;
    // GetEnv does not attach a thread; on a detached one it reports JNI_EDETACHED, which becomes
    // null here.
    return vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

CallResult JniHostBridge::invoke(const HostCall& call) {
    JNIEnv* env = environment();
    if (!env) {
        tide::logMessage(tide::LogLevel::Error, kTag, "%s: called from a thread the Java VM does not know; skipped",
                         call.method.c_str());
        return CallResult::NotMade;
    }
    if (clearedException(env)) {
        tide::logMessage(tide::LogLevel::Warning, kTag, "an earlier Java exception was still pending; cleared");
    }
    // Room for the class, the strings and a returned object.
    LocalFrame frame(env, call.arguments.size() + 2);
    if (!frame.pushed()) {
        // The failed push left its OutOfMemoryError pending.
        clearedException(env);
        tide::logMessage(tide::LogLevel::Error, kTag, "%s: no room for local references", call.method.c_str());
        return CallResult::NotMade;
    }
    return callWithin(env, call);
}

CallResult JniHostBridge::callWithin(JNIEnv* env, const HostCall& call) {
    std::string path = classPaths_(call.role);
    // FindClass searches with the class loader of the Java method that called into native code,
    // and wants slashes in the path, not dots.
    jclass type = env->FindClass(path.c_str());
    if (!type) {
        clearedException(env);
        tide::logMessage(tide::LogLevel::Warning, kTag, "the host has no %s class %s; %s skipped", roleName(call.role),
                         path.c_str(), call.method.c_str());
        return CallResult::NotFound;
    }
    // This lookup also initializes the class, so an exception in its static initializer ends here
    // as NotFound, not as Threw.
    jmethodID method = env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (!method) {
        clearedException(env);
        tide::logMessage(tide::LogLevel::Warning, kTag, "the host has no static %s.%s%s; skipped", path.c_str(),
                         call.method.c_str(), call.signature.c_str());
        return CallResult::NotFound;
    }
    std::vector<jvalue> values;
    if (!toJavaValues(env, call.arguments, values)) {
        clearedException(env);
        tide::logMessage(tide::LogLevel::Error, kTag, "%s.%s: an argument could not be made a Java string",
                         path.c_str(), call.method.c_str());
        return CallResult::NotMade;
    }
    callStaticMethod(env, type, method, call.types.result, values.data());
    if (clearedException(env)) {
        tide::logMessage(tide::LogLevel::Error, kTag, "%s.%s%s threw an exception; cleared", path.c_str(),
                         call.method.c_str(), call.signature.c_str());
        return CallResult::Threw;
    }
    return CallResult::Called;
}

}  // namespace host

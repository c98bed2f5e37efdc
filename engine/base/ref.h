// Intrusive reference counting with an autorelease pool.
//
// A Ref starts with a count of 1, owned by whoever made it. `create` functions hand that
// first reference to the autorelease pool, which the director drains once per frame: an
// object nobody retained by then is freed. Owners keep objects alive with retain/release,
// or, in C++ code, with RefPtr.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tide {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Gives one reference to the current autorelease pool.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    // Number of Ref objects alive in the process (for leak checks in tests).
    static std::size_t liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    unsigned referenceCount_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    // Releases every object added since the last drain. Objects autoreleased while
    // draining (by destructors) are released in the same call.
    void drain();
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Hands a freshly made object's first reference to the autorelease pool and returns it with
// its own type: `return autoreleased(new MoveBy(d, delta));`.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// The create-then-init pattern: allocates a T, runs its init(args...) and returns it
// autoreleased, or nullptr (with the object freed) when init fails.
template <class T, class... Args>
T* createInitialized(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    return autoreleased(object);
}

// An owning pointer to a Ref: retains on copy and assignment, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : ptr_(p) { if (ptr_) ptr_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr_) {}
    RefPtr(RefPtr&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { if (ptr_) ptr_->release(); }

    RefPtr& operator=(const RefPtr& o) { reset(o.ptr_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            if (ptr_) ptr_->release();
            ptr_ = std::exchange(o.ptr_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (ptr_) ptr_->release();
        ptr_ = p;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    operator T*() const { return ptr_; }

private:
    T* ptr_ = nullptr;
};

}  // namespace tide

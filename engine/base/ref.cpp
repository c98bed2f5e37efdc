/*
 * Counts references and defers releases through one shared pool. The counters are plain integers,
 * so objects must not be shared between threads without locking.
 */
#include "base/ref.h"

#include <cassert>

namespace tide {

namespace {
std::size_t gLiveRefs = 0;
}

Ref::Ref() { ++gLiveRefs; }

Ref::~Ref() { --gLiveRefs; }

std::size_t Ref::liveCount() { return gLiveRefs; }

void Ref::retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        // Destructors may autorelease more objects; swapping the list out keeps those additions
        // from invalidating this loop.
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

}  // namespace tide

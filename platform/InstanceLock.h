#pragma once

#include <QString>

namespace sorabana {

// An advisory lock on a file, held by this process until it releases it or
// ends. The kernel drops the lock when the holder dies, so whatever a crash,
// a full disk or a power cut leaves in the file never keeps anyone out: only
// a live holder counts, never the file's contents or age.
class InstanceLock {
public:
    enum class Outcome {
        Acquired,       // this process holds the lock (also when it held it already)
        HeldElsewhere,  // another live process holds it
        Unavailable,    // no lock could be taken here (folder missing, not writable, ...)
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Tries once and never waits. An empty path is Unavailable.
    Outcome acquire(const QString &path);
    bool isHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

} // namespace sorabana

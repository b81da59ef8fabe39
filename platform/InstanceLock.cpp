#include "InstanceLock.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorabana {
namespace {

int openLockFile(const QByteArray &name)
{
    // Close-on-exec: a browser started from this run must not keep the lock
    // after the run ends. No following of links planted in a shared folder,
    // and no waiting: opened for reading, a FIFO would wait for a writer.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0600);
    if (descriptor < 0 && errno == EACCES)
        descriptor = ::open(name.constData(), O_RDONLY | flags);  // a lock needs no writing
    return descriptor;
}

// Only a file of our own counts: another user's file in a shared folder
// must neither lock us out nor be locked by us. Nor a file with a second
// name: that is a hard link planted under the lock's name, and the other
// name may be one of the user's own files, which the holder's note would
// overwrite.
bool isOwnLockFile(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
           && status.st_uid == ::geteuid() && status.st_nlink == 1;
}

// Who holds the lock, for a person looking at the folder, in the form
// QLockFile writes (process id, program, host). Nothing reads it back.
void noteHolder(int descriptor)
{
    const QByteArray note = QByteArray::number(qint64(::getpid())) + "\nsorabana\n"
                            + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(descriptor, 0) != 0)
        return;  // opened read-only: the lock holds all the same
    [[maybe_unused]] const ssize_t written =
        ::pwrite(descriptor, note.constData(), size_t(note.size()), 0);
}

} // namespace

InstanceLock::~InstanceLock()
{
    // Closing releases the lock. The file stays: removing it would let a
    // process that opened it a moment earlier lock a file nobody else sees.
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

InstanceLock::Outcome InstanceLock::acquire(const QString &path)
{
    if (descriptor_ >= 0)
        return Outcome::Acquired;
    if (path.isEmpty())
        return Outcome::Unavailable;

    const int descriptor = openLockFile(QFile::encodeName(path));
    if (descriptor < 0)
        return Outcome::Unavailable;
    if (!isOwnLockFile(descriptor)) {
        ::close(descriptor);
        return Outcome::Unavailable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(descriptor);
        return heldElsewhere ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    noteHolder(descriptor);
    descriptor_ = descriptor;
    return Outcome::Acquired;
}

} // namespace sorabana

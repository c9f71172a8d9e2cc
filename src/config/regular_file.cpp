#include "config/regular_file.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace regular_file {

bool openForReading(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    // Opened without blocking, then checked on the open descriptor itself, so
    // a FIFO swapped in after a check by name cannot slip through.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

bool replaceable(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.exists() && info.isFile(); // the link's target, which the save replaces
    return !info.exists() || info.isFile();
}

} // namespace regular_file

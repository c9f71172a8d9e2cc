#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

QString SingleInstance::lockPath() {
    // The runtime directory is the user's own ($XDG_RUNTIME_DIR, or a private
    // folder Qt makes with mode 0700); a fixed name in /tmp could be taken by
    // any local user to keep another's configurator from starting.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return QDir(dir).filePath(QStringLiteral("rzn460-config.lock"));
}

SingleInstance::SingleInstance() {
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A lock left by a crashed instance is stale and taken over by tryLock.
    lock_->setStaleLockTime(0);
    acquired_ = lock_->tryLock(0);
}

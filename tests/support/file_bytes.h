#pragma once
// Writes `bytes` as the whole file `path`.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

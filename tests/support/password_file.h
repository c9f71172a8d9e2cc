#pragma once
// A configuration file holding `image` and, unlike any file the program
// writes, `password` in its password bytes, with the check byte to match.
#include "config/check_byte.h"
#include "config/config_file.h"
#include "config/image_layout.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline void writeConfigFileWithPassword(const QString& path, ConfigImage image,
                                        const QByteArray& password) {
    // The settings block follows a header of 35 bytes; the password is at
    // settings byte 20 and the block's check byte right after the block.
    constexpr int kHeader = 35;
    constexpr int kPassword = 20;
    ASSERT_EQ(WriteConfigFile(image, path), FileOk);
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray crafted = in.readAll();
    in.close();
    crafted.replace(kHeader + kPassword, password.size(), password);
    crafted[kHeader + int(layout::kSettingsSize)] = static_cast<char>(
        CheckByteOf(reinterpret_cast<const std::uint8_t*>(crafted.constData()) + kHeader,
                    layout::kSettingsSize));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(crafted), crafted.size());
}

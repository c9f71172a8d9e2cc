/*
 * Reads and writes the 24-byte port-name file. build and parse are the two directions of one
 * layout: storableName narrows a name to what the 8-byte single-byte field can hold, build lays
 * the header, the zero-padded field and the little-endian trailer end to end, and parse checks the
 * same three parts in that order. write turns build's bytes into a whole-file replacement through
 * QSaveFile, so the old file stays in place until commit; read takes at most kSize bytes and hands
 * them to parse. Both return 0 on success and 1 otherwise.
 */
#include "settings/settings_file.h"

#include "config/cp1251.h"
#include "config/regular_file.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace settings_file {

namespace {

// The header is compared and written without its terminating zero; the assertion ties kHeaderSize
// to the literal's length, so changing one without the other fails to compile.
constexpr char kHeader[] = "[RZNProgCfg]";
constexpr int kHeaderSize = 12;
static_assert(sizeof kHeader == kHeaderSize + 1);

// True for any C0 control character (below 0x20) or DEL; an empty name yields false.
bool hasControlCharacters(const QString& name) {
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

#ifdef Q_OS_WIN
// Changes only the hidden bit and keeps the file's other attributes; a path whose attributes
// cannot be read, such as a file that does not exist yet, is left alone.
void setHidden(const QString& path, bool hidden) {
    const std::wstring native =
        QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    SetFileAttributesW(native.c_str(), hidden ? (attributes | FILE_ATTRIBUTE_HIDDEN)
                                              : (attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN)));
}
#endif

} // namespace

QString fileName() {
    return QStringLiteral("RZNConfig.cfg");
}

// On Linux "/dev/ttyUSB0" becomes "ttyUSB0" (7 characters, kept), while "/dev/ttyUSB10" becomes
// "ttyUSB10" (8 characters) and yields nullopt. A path containing "/../" keeps its "/dev/" prefix,
// which then counts toward the 7 characters.
std::optional<QString> storableName(const QString& portName) {
    QString name = portName;
#ifdef Q_OS_WIN
    // The device-namespace prefix is dropped, so "\\.\COM12" is stored as "COM12".
    if (name.startsWith(QLatin1String("\\\\.\\")))
        name = name.mid(4);
#else
    // Qt opens "ttyUSB0" as "/dev/ttyUSB0", and "pts/7" as "/dev/pts/7".
    const QString dev = QStringLiteral("/dev/");
    if (name.startsWith(dev) && name.size() > dev.size() && !name.contains(QLatin1String("/../")))
        name = name.mid(dev.size());
#endif
    // With one byte per character, 7 characters leave at least one zero byte in the 8-byte field,
    // which parse needs to find where the name ends.
    if (name.isEmpty() || name.size() > kMaxNameChars || hasControlCharacters(name))
        return std::nullopt;
    // Every character must survive the single-byte field unchanged.
    if (cp1251::decode(cp1251::encode(name)) != name)
        return std::nullopt;
    return name;
}

// Applied to names read back from the file. On Windows the three letters may appear anywhere and
// in any order, so "COM3" passes and "com3" does not; an empty name fails there because it lacks
// them.
bool acceptableName(const QString& name) {
#ifdef Q_OS_WIN
    return name.contains(QLatin1Char('C')) && name.contains(QLatin1Char('O')) &&
           name.contains(QLatin1Char('M')) && !hasControlCharacters(name);
#else
    return !name.isEmpty() && !hasControlCharacters(name);
#endif
}

// For "COM3": 12 header bytes, then 'C', 'O', 'M', '3' and four zero bytes from the resize, then
// the four trailer bytes lowest first, 12 + 8 + 4 = kSize.
std::optional<QByteArray> build(const QString& portName) {
    const std::optional<QString> name = storableName(portName);
    if (!name)
        return std::nullopt;
    QByteArray bytes(kHeader, kHeaderSize);
    QByteArray field = cp1251::encode(*name);
    field.resize(kNameField, '\0');
    bytes += field;
    char trailer[4];
    qToLittleEndian<quint32>(kTrailer, trailer);
    bytes.append(trailer, 4);
    return bytes;
}

// Bytes beyond kSize are ignored. A field of 8 non-zero bytes is rejected, as is a name that
// acceptableName refuses. The trailer is read from offset 20, just after the field.
std::optional<QString> parse(const QByteArray& bytes) {
    if (bytes.size() < kSize || std::memcmp(bytes.constData(), kHeader, kHeaderSize) != 0)
        return std::nullopt;
    // The name ends at its first zero byte, which must lie within the field.
    const QByteArray field = bytes.mid(kHeaderSize, kNameField);
    const qsizetype end = field.indexOf('\0');
    if (end < 0)
        return std::nullopt;
    const QString name = cp1251::decode(field.left(end));
    if (!acceptableName(name))
        return std::nullopt;
    if (qFromLittleEndian<quint32>(bytes.constData() + kHeaderSize + kNameField) != kTrailer)
        return std::nullopt;
    return name;
}

// The three writes and the final size check must all hold before commit; on any failure
// cancelWriting discards the temporary file, so the file already at path is untouched.
int write(const QString& path, const QString& portName) {
    const std::optional<QByteArray> bytes = build(portName);
    if (!bytes)
        return 1;
    // Unbuffered, with every count checked: a buffered QSaveFile (Qt 6.4) can
    // commit a cut-off write as a success.
    if (!regular_file::replaceable(path))
        return 1;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    const QByteArray& b = *bytes;
    const bool written = file.write(b.constData(), kHeaderSize) == kHeaderSize &&
                         file.write(b.constData() + kHeaderSize, kNameField) == kNameField &&
                         file.write(b.constData() + kHeaderSize + kNameField, 4) == 4 &&
                         file.size() == kSize;
    if (!written) {
        file.cancelWriting();
        return 1;
    }
#ifdef Q_OS_WIN
    setHidden(path, false); // a hidden file would refuse to be replaced
#endif
    // commit moves the finished temporary file over path; the new content becomes visible only at
    // this point.
    if (!file.commit())
        return 1;
#ifdef Q_OS_WIN
    setHidden(path, true);
#endif
    return 0;
}

// At most kSize bytes are read, so a longer file is judged by its first 24 bytes and a shorter one
// fails in parse; portName changes only when 0 is returned.
int read(const QString& path, QString& portName) {
    QFile file;
    if (!regular_file::openForReading(file, path))
        return 1;
    const QByteArray bytes = file.read(kSize);
    if (file.error() != QFileDevice::NoError)
        return 1;
    const std::optional<QString> name = parse(bytes);
    if (!name)
        return 1;
    portName = *name;
    return 0;
}

} // namespace settings_file

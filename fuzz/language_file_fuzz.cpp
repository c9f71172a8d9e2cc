// Fuzzes the reader of the language file "lng.txt": any bytes are refused
// or give exactly 413 lines under the marker, which the writer turns into a
// file that reads back as the same lines (a line holds no line feed).
#include "config/language_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QStringList> lines = language_file::parse(bytes);
    if (!lines)
        return 0;
    if (lines->size() != language_file::kLineCount || lines->first() != language_file::marker()) {
        std::fprintf(stderr, "violated: an accepted file is not 413 lines under the marker\n");
        std::abort();
    }
    QStringList expected = *lines;
    for (QString& line : expected)
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (language_file::parse(language_file::build(*lines)) != expected) {
        std::fprintf(stderr, "violated: accepted lines do not come back\n");
        std::abort();
    }
    return 0;
}

// Fuzzes the text import of rzn460-cli with arbitrary text (as UTF-8): it
// never crashes, and every error it reports names a line of the text.
#include "config/defaults.h"
#include "config/schema/text_import.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ConfigImage image;
    SetAllDefaults(image);
    const std::vector<schema::ImportError> errors = schema::importText(text, image);
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    for (const schema::ImportError& e : errors)
        if (e.line < 1 || e.line > lines) {
            std::fprintf(stderr, "violated: error on line %d of %lld\n", e.line,
                         static_cast<long long>(lines));
            std::abort();
        }
    return 0;
}

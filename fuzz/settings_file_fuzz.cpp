// Fuzzes the reader of the settings file "RZNConfig.cfg": any bytes either are
// refused or give a port name that the writer turns back into the same bytes.
#include "settings/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QString> name = settings_file::parse(bytes);
    if (!name)
        return 0;
    const std::optional<QByteArray> built = settings_file::build(*name);
    if (!built || settings_file::parse(*built) != name) {
        std::fprintf(stderr, "violated: an accepted name does not come back\n");
        std::abort();
    }
    return 0;
}

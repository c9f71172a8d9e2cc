/*
 * Reads and writes the administrative password field of a configuration image.
 */
#include "config/admin_password.h"

#include <cstring>

AdminPasswordBytes AdminPassword(const ConfigImage& image) {
    AdminPasswordBytes p{};
    // Copies one byte fewer than the array holds, so the last byte stays zero.
    std::memcpy(p.data(), image.data() + layout::kAdminPasswordOffset, p.size() - 1);
    return p;
}

void SetAdminPassword(ConfigImage& image, const QString& text) {
    image.setTextPadded(layout::kAdminPasswordOffset, layout::kAdminPasswordSize, text);
}

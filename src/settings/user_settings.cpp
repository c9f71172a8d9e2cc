/*
 * Opens a fresh INI-format handle on the per-user rzn460 settings at each call; the caller owns
 * it.
 */
#include "settings/user_settings.h"

std::unique_ptr<QSettings> openUserSettings() {
    // On Linux ~/.config/rzn460/rzn460-config.ini (or under $XDG_CONFIG_HOME).
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("rzn460"), QStringLiteral("rzn460-config"));
}

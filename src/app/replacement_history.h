#pragma once
// The working configurations that whole replacements (standard configuration,
// open, read from the controller) put aside, newest last, so that they can be
// brought back one after another while the program runs. Each entry keeps the
// settings block and the file name the status bar showed with it.
#include "config/config_image.h"
#include "config/image_layout.h"

#include <QString>
#include <array>
#include <deque>

class ReplacementHistory {
public:
    // Replacements kept; older ones are forgotten.
    static constexpr std::size_t kDepth = 20;

    // Puts aside bytes 0..5291 of `image` and the file name shown with them.
    void push(const ConfigImage& image, const QString& fileName);
    // Writes the newest entry back into bytes 0..5291 of `image` and forgets
    // it; `fileName` receives its file name. False when there is none.
    bool restore(ConfigImage& image, QString& fileName);

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::array<std::uint8_t, layout::kSettingsSize> settings;
        QString fileName;
    };
    std::deque<Entry> entries_;
};

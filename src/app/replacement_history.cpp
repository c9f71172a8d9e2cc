/*
 * Keeps a stack of at most kDepth settings blocks with their file names. push copies the block out
 * of the image and drops the oldest past the limit; restore copies the newest back and removes it.
 */
#include "app/replacement_history.h"

#include <cstring>

void ReplacementHistory::push(const ConfigImage& image, const QString& fileName) {
    Entry e;
    std::memcpy(e.settings.data(), image.data() + layout::kSettingsOffset, e.settings.size());
    e.fileName = fileName;
    entries_.push_back(std::move(e));
    // A push onto a full stack of 20 forgets the oldest entry.
    while (entries_.size() > kDepth)
        entries_.pop_front();
}

bool ReplacementHistory::restore(ConfigImage& image, QString& fileName) {
    if (entries_.empty())
        return false;
    const Entry& e = entries_.back();
    std::memcpy(image.data() + layout::kSettingsOffset, e.settings.data(), e.settings.size());
    fileName = e.fileName;
    entries_.pop_back();
    return true;
}

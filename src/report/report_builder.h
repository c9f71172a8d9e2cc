#pragma once
// Builds the configuration report of an image from the schema: every field
// element of a page, captioned and valued as `rzn460-cli export` shows it (in
// the window's language when a translation is installed), grouped by the tree
// page that edits it.
#include "config/config_image.h"
#include "link/device_id.h"
#include "report/report_document.h"
#include "texts/ui_texts.h"

#include <QDateTime>
#include <optional>

namespace report {

struct ReportInput {
    QStringList pageCaptions; // by PageIndex, as the tree shows them
    UiTexts texts;            // the scenario grid's words
    QString fileName;         // the configuration file, empty when none
    QDateTime created;
    std::optional<DeviceIdentity> identity; // when the window knows the controller
    bool everything = false;                // false: only what differs from the standard
};

Document buildDocument(const ConfigImage& image, const ReportInput& input);

// The same file name for the report as the user reads it.
QString reportFileLabel(const QString& path);

} // namespace report

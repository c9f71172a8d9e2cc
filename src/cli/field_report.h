#pragma once
// The schema's view of configuration files: `export` lists every field of a
// file with the value a user reads, `diff` the fields that differ between two
// files, `import` turns the text export writes back into a file. Both work on files alone: no port,
// no controller, no settings file.
#include "cli/cli_options.h"
#include "config/config_image.h"

#include <QTextStream>

// Whether the command is one of the file reports below.
bool IsFieldReport(CliCommand command);

// Runs `export`, `diff` or `import`; results on `out`, file and line errors
// on `err`. Returns the exit status: Ok, Differs (diff found differences) or
// BadInput (a file or a line cannot be used; import then writes nothing).
int RunFieldReport(const CliOptions& options, QTextStream& out, QTextStream& err);

// Prints the fields whose bits differ between two images as `diff` does: a
// heading row "field  caption  <labelA>  <labelB>", then one row per field
// element with its value in each image. Prints nothing when the settings
// blocks are equal. Returns the number of differing elements.
int PrintFieldDifferences(QTextStream& out, const ConfigImage& a, const ConfigImage& b,
                          const QString& labelA, const QString& labelB);

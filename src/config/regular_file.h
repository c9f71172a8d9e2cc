#pragma once
// The files the tool reads and writes are regular files. A FIFO or a device
// under a configuration file's name must neither hang the tool (opening a FIFO
// for reading waits for a writer) nor be replaced by a save (a save renames a
// new file over its target, which would turn a device node into a file).
#include <QFile>
#include <QString>

namespace regular_file {

// Opens `path` read-only when it is a regular file, or a link to one. Never
// blocks: anything else is refused at once and `file` stays closed.
bool openForReading(QFile& file, const QString& path);

// Whether a save may put a new file at `path`: a name that does not exist yet,
// or an existing regular file (a link to one is followed, as the save does).
// A directory, FIFO, device, socket or dangling link is never replaced.
bool replaceable(const QString& path);

} // namespace regular_file

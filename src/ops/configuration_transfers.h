#pragma once
// The commands on the whole controller: read, program (with restart), compare,
// reconfigure (program without restart), restart, copy the IMEI, restore the
// factory configuration. Each runs on the calling thread as one fixed
// sequence of transactions and waits for each of them; the host shows what
// happens. Each returns its outcome (true when it did what was asked).
#include "ops/operation_host.h"
#include "ops/outcome.h"

namespace ops {

// Reads the settings into the image. Settings whose configuration tag is not
// this tool's are replaced by the defaults, the host is told why, and the
// outcome is ForeignConfiguration.
Result ReadConfiguration(OperationHost& host);
// Writes and verifies the settings (and, on request, clears the mode memory),
// then restarts the controller; the busy state lasts until it is back.
Result ProgramConfiguration(OperationHost& host);
// Compares the controller's settings with the image (DataDiffer when they
// differ); needs no password. When `controller` is given and the controller's
// settings were read completely, its bytes 0..5291 receive them, so the caller
// can say which fields differ without reading them a second time.
Result CompareConfiguration(OperationHost& host, ConfigImage* controller = nullptr);
// Writes and verifies the settings, then tells the controller to apply them
// without a restart. A failed write is never applied.
Result Reconfigure(OperationHost& host);
// Restarts the controller.
Result RestartController(OperationHost& host);
// Puts "IMEI: " and the controller's IMEI on the clipboard.
Result CopyImei(OperationHost& host);
// Writes the default settings and mode memory. A controller with a password
// first gets a countdown during which it must stay connected. The image's
// settings become the defaults only once they were written and verified.
Result RestoreFactoryConfiguration(OperationHost& host);

// The two lines shown when the controller's settings are not in this tool's format.
QString UnknownConfigurationText();
// What the user is told after a write to the controller that did not complete.
QString IncompleteWriteText();

} // namespace ops

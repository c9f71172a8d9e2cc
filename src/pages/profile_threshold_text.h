#pragma once
// How a boundary position of a profile page reads: by the sensor type and the
// scale that the input's own record holds in the image, so that the labels
// follow whatever the input pages stored.
#include "config/config_image.h"

#include <QLocale>
#include <QString>

namespace profile {

// The value label text of position `raw` (0..4095) for input `input`
// (0..15):
//   disabled, discrete   volts, 3 digits, " В" (always volts here)
//   analog               the input's scale, 4 digits
//   RTD-02               degrees of the probe, 3 digits, "° C"
//   RTD-03               the input's scale, 4 digits, "° C"
//   any other type       "—": there is no conversion for it, a text left
//                        over from another input would mislead, and a bare
//                        number would be taken for a reading
// A scale that gives no finite value (ends that are not numbers) also shows
// "—".
QString thresholdText(const ConfigImage& image, int input, int raw,
                      const QLocale& locale = QLocale());

} // namespace profile

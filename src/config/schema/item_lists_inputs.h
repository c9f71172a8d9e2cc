#pragma once
// Item lists of the inputs pages, part of the catalogue of item_lists.h.
#include <QStringList>

namespace schema::lists {

// Common input settings.
// Sensor power port (10VS) mode.
const QStringList& sensorPowerModes();
// Loop power removal after an alarm: "10  Sec." .. "80  Sec." (10 s steps).
const QStringList& loopPowerResetTimes();
// Re-scan delay after the sensor power is applied: "0  Sec." .. "150  Sec.".
const QStringList& inputRescanDelays();
// Scan delay at power-up: "0 Sec." .. "105  Sec." (15 s steps).
const QStringList& powerUpScanDelays();

// Input records.
// Signal averaging time: "60 mSec." .. "15 Sec.".
const QStringList& inputAveragingTimes();
// Active input level, relative to the two thresholds.
const QStringList& inputActiveLevels();
// Alarm delay: "0 Sec." .. "315 Sec." (5 s steps), filled by code.
const QStringList& inputDelayTimes();
// How all relays and outputs are driven.
const QStringList& inputOutputDriveModes();
// Sensor type: "Запрещен" .. "Термодатчик RTD-03".
const QStringList& inputSensorTypes();
// Activations needed for an alarm event: "1" .. "4".
const QStringList& inputActivationCounts();
// Intercom number: " -", "1" .. "8".
const QStringList& inputIntercomNumbers();
// Power source of the sensors.
const QStringList& inputPowerSources();
// Alarm events per armed period.
const QStringList& inputAlarmTries();
// Mode change on activation or deactivation.
const QStringList& inputModeChanges();
// Time window of the false-alarm filter: "10 Сек." .. "160 Сек.".
const QStringList& inputAlarmWindows();

} // namespace schema::lists

#pragma once
// How the measured values of the simulated inputs move. By default a value
// drifts a few units around the level set for it, as a real sensor's does;
// an input may instead hold its value exactly (for checks that compare
// texts) or sweep between two values (for demonstrations), and the sensor
// type of an input can be set in the controller's own settings.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class DeviceModel;

struct InputMotion {
    enum class Kind { Drift, Hold, Wave };
    Kind kind = Kind::Drift;
    int low = 0; // Wave: the two ends of the sweep
    int high = 0;
    qint64 periodMs = 0; // Wave: low to high and back
};

class AnalogInputs {
public:
    static constexpr int kCount = 16;
    static constexpr int kFullScale = 4095;

    // The value input `i` (0..15) measures at `nowMs` when its level is `level`.
    int value(int i, int level, qint64 nowMs) const;

    void drift(int i) { motion_.at(i) = {}; }
    void hold(int i) { motion_.at(i) = {InputMotion::Kind::Hold}; }
    void wave(int i, int low, int high, qint64 periodMs) {
        motion_.at(i) = {InputMotion::Kind::Wave, low, high, periodMs};
    }
    const InputMotion& motion(int i) const { return motion_.at(i); }

private:
    std::array<InputMotion, kCount> motion_{};
};

// The sensor types by the names the console takes: "disabled", "discrete",
// "analog", "rtd02", "rtd03" or the index 0..4.
std::optional<int> ParseSensorType(const QString& text);
// Writes sensor type `type` of input `i` (0..15) into the settings of `area1`
// (the controller's configuration memory), as the configurator stores it.
void SetSensorType(QByteArray& area1, int i, int type);
int SensorType(const QByteArray& area1, int i);
// The raw value of an RTD-02 probe at `celsius`, the inverse of the
// configurator's reading, within 0..4095.
int Rtd02Raw(double celsius);

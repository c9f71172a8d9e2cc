#pragma once
// The boxes of a "sources" group: the events that one channel (voice calls,
// SMS, GPRS) reports. Inputs are three-state (unchecked, greyed = selected
// events, checked = all events); the perimeters have one box per mode.
#include <array>

class QCheckBox;
class TriStateBox;

struct EventSourceBoxes {
    std::array<TriStateBox*, 16> inputs{}; // input n at [n - 1]
    std::array<QCheckBox*, 4> armed{};     // ОХРАНА of perimeter p at [p - 1]
    std::array<QCheckBox*, 4> disarmed{};  // НАБЛЮДЕНИЕ of perimeter p at [p - 1]
    QCheckBox* protection = nullptr;       // ЗАЩИТА
    QCheckBox* systemEvents = nullptr;
    QCheckBox* test = nullptr; // test and information messages
    QCheckBox* gps = nullptr;  // never shown
    QCheckBox* profile = nullptr;
};

// SPDX-License-Identifier: MIT
// Which command calibrates which point, and the tag of its answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calibration {

enum class PointList { Thermocouple, Current, Voltage };

// The point chosen in each list of the calibration page.
struct PointSelection {
    int tcPointIndex = 0;
    int currPointIndex = 0;
    int voltPointIndex = 0;
};

struct PointCommand {
    int command;
    const char *tag;
};

// The command for the point at `index` of a list; nothing for an index the
// list does not have.  On a standard meter the thermocouple list holds only
// low and high, so its index 1 is the high point.
std::optional<PointCommand> CalibrationCommand(PointList list, int index, bool panelMount);

// Every point the meter calibrates, by the name records and the command
// line give it ("tc-low" ... "cold-junction-temp").
enum class CalPoint {
    TcLow,
    TcMid,
    TcHigh,
    CurrentLow,
    CurrentHigh,
    VoltageLow,
    VoltageHigh,
    ColdJunction,
    ColdJunctionTemp
};

std::optional<CalPoint> PointNamed(std::string_view name);
const char *PointName(CalPoint point);

// Where a point sits on the calibration page: its list and the item's
// index on a meter of this kind.  Nothing for the cold junction (its own
// buttons) and for the middle thermocouple point of a standard meter.
struct PagePosition {
    PointList list;
    int index;
};
std::optional<PagePosition> PositionOf(CalPoint point, bool panelMount);
// The point at a list's index; nothing for an index the list does not have.
std::optional<CalPoint> PointAt(PointList list, int index, bool panelMount);

} // namespace calibration

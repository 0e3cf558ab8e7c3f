// Which command calibrates which point, and the tag of its answer.
#pragma once

#include <optional>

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

} // namespace calibration

// SPDX-License-Identifier: MIT
#include "CalPoints.h"

#include "comms/CommandSet.h"

#include <iterator>

namespace calibration {

using namespace comms;

// Translates between the ways a calibration point is known: its list and index, its command and
// reply tag, its enumerator and its text name. CalibrationCommand decides by its own switch, while
// the other lookups read the kPoints table, so a new point has to be entered in both. The meter's
// kind matters because a panel mount has a middle thermocouple item that shifts the high one.
std::optional<PointCommand> CalibrationCommand(PointList list, int index, bool panelMount)
{
    switch (list) {
    case PointList::Thermocouple:
        if (index == 0)
            return PointCommand{CMD_TCL, "TCL:"};
        // Has to stay ahead of the next test: index 1 is the middle point on a panel mount, and on
        // a standard meter it falls through to TCH.
        if (index == 1 && panelMount)
            return PointCommand{CMD_TCM, "TCM:"};
        if (index == 1 || index == 2)
            return PointCommand{CMD_TCH, "TCH:"};
        break;
    case PointList::Current:
        if (index == 0)
            return PointCommand{CMD_CCL, "CCL:"};
        if (index == 1)
            return PointCommand{CMD_CCH, "CCH:"};
        break;
    case PointList::Voltage:
        if (index == 0)
            return PointCommand{CMD_CVL, "CVL:"};
        if (index == 1)
            return PointCommand{CMD_CVH, "CVH:"};
        break;
    }
    return std::nullopt;
}

namespace {

struct PointRow {
    CalPoint point;
    const char *name;
    std::optional<PointList> list;
    int panelMountIndex; // the item's index on a panel-mount meter
    int standardIndex;   // on a standard meter; -1: it has no such item
};

// Rows stand in the order of the CalPoint enumerators, because rowOf uses the enumerator's value
// as the array index.
const PointRow kPoints[] = {
    {CalPoint::TcLow, "tc-low", PointList::Thermocouple, 0, 0},
    {CalPoint::TcMid, "tc-mid", PointList::Thermocouple, 1, -1},
    {CalPoint::TcHigh, "tc-high", PointList::Thermocouple, 2, 1},
    {CalPoint::CurrentLow, "current-low", PointList::Current, 0, 0},
    {CalPoint::CurrentHigh, "current-high", PointList::Current, 1, 1},
    {CalPoint::VoltageLow, "voltage-low", PointList::Voltage, 0, 0},
    {CalPoint::VoltageHigh, "voltage-high", PointList::Voltage, 1, 1},
    {CalPoint::ColdJunction, "cold-junction", std::nullopt, -1, -1},
    {CalPoint::ColdJunctionTemp, "cold-junction-temp", std::nullopt, -1, -1},
};

const PointRow &rowOf(CalPoint point)
{
    return kPoints[static_cast<int>(point)];
}

} // namespace

std::optional<CalPoint> PointNamed(std::string_view name)
{
    for (const PointRow &r : kPoints)
        if (name == r.name)
            return r.point;
    return std::nullopt;
}

const char *PointName(CalPoint point)
{
    return rowOf(point).name;
}

std::optional<PagePosition> PositionOf(CalPoint point, bool panelMount)
{
    const PointRow &r = rowOf(point);
    const int index = panelMount ? r.panelMountIndex : r.standardIndex;
    // TcHigh gives index 2 on a panel mount and 1 on a standard meter; the cold junction rows stop
    // here for want of a list.
    if (!r.list || index < 0)
        return std::nullopt;
    return PagePosition{*r.list, index};
}

std::optional<CalPoint> PointAt(PointList list, int index, bool panelMount)
{
    // An empty `list` never equals a PointList, so the cold junction rows cannot match, whatever
    // the index.
    for (const PointRow &r : kPoints)
        if (r.list == list && index == (panelMount ? r.panelMountIndex : r.standardIndex))
            return r.point;
    return std::nullopt;
}

} // namespace calibration

#include "CalPoints.h"

#include "comms/CommandSet.h"

namespace calibration {

using namespace comms;

std::optional<PointCommand> CalibrationCommand(PointList list, int index, bool panelMount)
{
    switch (list) {
    case PointList::Thermocouple:
        if (index == 0)
            return PointCommand{CMD_TCL, "TCL:"};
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

} // namespace calibration

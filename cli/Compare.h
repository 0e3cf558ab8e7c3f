// Where a meter's settings differ from a file's, field by field, over the
// fields a configuration write sends for the file's class and meter kind.
#pragma once

#include "editor/DeviceSettings.h"

#include <string>
#include <vector>

namespace cli {

struct Difference {
    std::string field;
    std::string meter;
    std::string file;
};

// Values are compared as the meter keeps them: set points and scaling to
// thousandths, ranges and the deadband to hundredths, the rest exactly.
std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        bool panelMount);

} // namespace cli

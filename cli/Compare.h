// Where a meter's settings differ from a file's, field by field, over the
// fields a configuration write sends for the file's class and meter kind.
#pragma once

#include "device/WriteSequence.h"
#include "editor/DeviceSettings.h"

#include <vector>

namespace cli {

struct Difference {
    device::Field field;
    double meter;
    double file;
};

// Values are compared as the meter keeps them (FieldText).
std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        bool panelMount);

} // namespace cli

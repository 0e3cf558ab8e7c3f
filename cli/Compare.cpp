/*
 * Walks the write sequence of the file's input class and returns, in that order, each field where
 * meter and file differ, with both values.
 */
#include "Compare.h"

#include "Fields.h"

namespace cli {

std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        bool panelMount)
{
    std::vector<Difference> differences;
    for (const device::WriteStep &step : device::WriteSequence(file.inputClass, panelMount)) {
        const double m = FieldValue(step.field, meter);
        const double f = FieldValue(step.field, file);
        // The texts decide, not the numbers: two values that show alike are not reported.
        if (FieldText(step.field, m) != FieldText(step.field, f))
            differences.push_back({step.field, m, f});
    }
    return differences;
}

} // namespace cli

#include "WritePreview.h"

#include "SettingsCompare.h"

namespace device {

std::vector<std::string> WritePreview(const KnownMeterSettings &meter, const editor::DeviceSettings &toSend,
                                      bool panelMount)
{
    std::vector<std::string> lines;
    if (!meter.known) {
        lines.push_back("The meter has not been read " + meter.unknownBecause +
                        ", so what it holds now is not known. To be sent:");
        for (const FieldValues &f : CompareFields(toSend, toSend, panelMount))
            lines.push_back("  " + f.field + ": " + f.other);
        return lines;
    }
    const auto fields = CompareFields(meter.settings, toSend, panelMount);
    std::vector<std::string> changed, unchanged;
    for (const FieldValues &f : fields) {
        if (f.differs())
            changed.push_back("  " + f.field + ": meter " + f.meter + ", new " + f.other);
        else
            unchanged.push_back("  " + f.field + ": " + f.other);
    }
    if (changed.empty()) {
        lines.push_back("no changes");
    } else {
        lines.push_back("Changes:");
        lines.insert(lines.end(), changed.begin(), changed.end());
    }
    if (!unchanged.empty()) {
        lines.push_back("Unchanged:");
        lines.insert(lines.end(), unchanged.begin(), unchanged.end());
    }
    return lines;
}

} // namespace device

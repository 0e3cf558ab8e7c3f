/*
 * Keeps a single record for the whole process, replaced whole each time so that flag, settings and
 * reason always change together.
 */
#include "KnownMeterSettings.h"

namespace device {

namespace {
KnownMeterSettings &known()
{
    static KnownMeterSettings k{false, {}, kSinceStartUp};
    return k;
}
} // namespace

const KnownMeterSettings &knownMeterSettings()
{
    return known();
}

void RememberMeterSettings(const editor::DeviceSettings &settings)
{
    known() = {true, settings, {}};
}

void ForgetMeterSettings(const std::string &because)
{
    known() = {false, {}, because};
}

} // namespace device

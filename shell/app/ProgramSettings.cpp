#include "ProgramSettings.h"

#include "shell/SettingsStore.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

#include <cstdint>
#include <functional>

using namespace shell::runtime;
using namespace shell::window;

namespace shell::app {

namespace {
constexpr int kValueCount = 5;

// A stored value counts only when the control that shows it offers it;
// anything else is a value that cannot be read, so a port or baud rate that
// cannot be chosen never reaches the serial port, and is never written back.
bool ringOffers(int control, int value)
{
    int count = 0;
    GetNumListItems(portPage, control, &count);
    for (int i = 0; i < count; ++i) {
        int offered = 0;
        if (GetValueFromIndex(portPage, control, i, &offered) == 0 && offered == value)
            return true;
    }
    return false;
}

bool tickBoxValue(int value)
{
    return value == 0 || value == 1;
}

bool anyValue(int)
{
    return true;
}

void readInto(const char *name, int *setting, const std::function<bool(int)> &offered)
{
    std::uint32_t stored = 0;
    if (RegReadULong(name, &stored) != 0)
        return;
    const int value = static_cast<int>(stored);
    if (offered(value))
        *setting = value;
}
} // namespace

void LoadProgramSettings(ProgramOptions &options)
{
    int count = 0;
    if (RegQueryInfoOnKey(&count) < 0 || count != kValueCount) {
        ShowError("ERROR", "Some program information could not be retrieved. Defaults will be used.", STATUS_PLAIN);
        return;
    }
    int com = options.comPort;
    readInto("COM", &com, [](int v) { return ringOffers(PORT_COM, v); });
    options.comPort = static_cast<std::uint8_t>(com);
    readInto("BAUD", &options.baudRate, [](int v) { return ringOffers(PORT_BAUD, v); });
    readInto("LOGTF", &options.logToFile, tickBoxValue);
    readInto("HIST", &options.history, anyValue); // kept only, shown nowhere
    readInto("NOINTRO", &options.noIntroSound, tickBoxValue);
}

void SaveProgramSettings(const ProgramOptions &options)
{
    const int results[] = {
        RegWriteULong("COM", options.comPort),         RegWriteLong("BAUD", options.baudRate),
        RegWriteLong("LOGTF", options.logToFile),      RegWriteLong("HIST", options.history),
        RegWriteLong("NOINTRO", options.noIntroSound),
    };
    for (int code : results)
        if (code < 0) {
            ShowError("ERROR", GetGeneralErrorString(code) + ". Some program information could not be saved.",
                      STATUS_PLAIN);
            return;
        }
}

} // namespace shell::app

// SPDX-License-Identifier: MIT
#include "ProgramSettings.h"

#include "shell/SettingsStore.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

#include <cstdint>
#include <functional>

using namespace shell::runtime;
using namespace shell::window;

namespace shell::app {

namespace {
// Carries five program options between the settings store and ProgramOptions. Loading goes ahead
// only when the store holds exactly five values, then takes each one on its own if its check
// accepts it. The port and baud checks ask the ring controls themselves, so the port page must be
// loaded first. Saving writes the same five names, so a setting added on one side must be added on
// the other and to this count.
constexpr int kValueCount = 5;

// A stored value counts only when the control that shows it offers it;
// anything else is a value that cannot be read, so a port or baud rate that
// cannot be chosen never reaches the serial port, and is never written back.
bool ringOffers(int portPage, int control, int value)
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

// A failed read or a refused value leaves `*setting` untouched, so whatever the caller had there
// stands.
void readInto(const char *name, int *setting, const std::function<bool(int)> &offered)
{
    std::uint32_t stored = 0;
    if (ReadStoredValue(name, &stored) != StoreResult::Ok)
        return;
    // The store hands back 32 unsigned bits; the cast brings a negative setting back, 0xFFFFFFFF
    // becoming -1.
    const int value = static_cast<int>(stored);
    if (offered(value))
        *setting = value;
}
} // namespace

void LoadProgramSettings(const Panels &panels, ProgramOptions &options)
{
    int count = 0;
    if (CountStoredValues(&count) != StoreResult::Ok || count != kValueCount) {
        ShowError(panels, texts::Tr(texts::kErrorTitle), texts::Tr(texts::kNoProgramSettings), STATUS_PLAIN);
        return;
    }
    // Starting from the current port means a refused value writes the same port back below.
    int com = options.comPort;
    readInto("COM", &com, [&panels](int v) { return ringOffers(panels.portPage, PORT_COM, v); });
    options.comPort = static_cast<std::uint8_t>(com);
    readInto("BAUD", &options.baudRate, [&panels](int v) { return ringOffers(panels.portPage, PORT_BAUD, v); });
    readInto("LOGTF", &options.logToFile, tickBoxValue);
    readInto("HIST", &options.history, anyValue); // kept only, shown nowhere
    readInto("NOINTRO", &options.noIntroSound, tickBoxValue);
}

void SaveProgramSettings(const Panels &panels, const ProgramOptions &options)
{
    // All five writes are tried before any result is looked at, so one failure does not keep the
    // later settings from being stored.
    const StoreResult results[] = {
        WriteStoredValue("COM", options.comPort),
        WriteStoredSignedValue("BAUD", options.baudRate),
        WriteStoredSignedValue("LOGTF", options.logToFile),
        WriteStoredSignedValue("HIST", options.history),
        WriteStoredSignedValue("NOINTRO", options.noIntroSound),
    };
    for (StoreResult result : results)
        if (result != StoreResult::Ok) {
            ShowError(panels, texts::Tr(texts::kErrorTitle),
                      texts::Tr(texts::kProgramSettingsNotSaved, {StoreResultText(result)}), STATUS_PLAIN);
            // Stops at the first failure, so several failed writes still give one message.
            return;
        }
}

} // namespace shell::app

/*
 * Copies five program settings between the program's variables and named values in the settings
 * store: loading goes ahead only when the store holds the expected number of values, and saving
 * tries every value before it reports a failure.
 */
#include "ProgramSettings.h"

#include "ProgramState.h"
#include "SettingsStore.h"
#include "StatusLine.h"

#include <cstdint>

namespace shell {

namespace {
constexpr int kValueCount = 5;

// A value that can't be read leaves *setting alone, so the default it already holds stays.
void readInto(const char *name, int *setting)
{
    std::uint32_t value = 0;
    if (RegReadULong(name, &value) == 0)
        *setting = static_cast<int>(value);
}
} // namespace

void LoadProgramSettings()
{
    int count = 0;
    // This runs before any variable is touched: with four values stored, say, all five settings
    // keep their defaults.
    if (RegQueryInfoOnKey(&count) < 0 || count != kValueCount) {
        ShowError("ERROR", "Some program information could not be retrieved. Defaults will be used.", 0);
        return;
    }
    std::uint32_t com = 0;
    if (RegReadULong("COM", &com) == 0)
        comPort = static_cast<std::uint8_t>(com);
    readInto("BAUD", &baudRate);
    readInto("LOGTF", &logToFile);
    readInto("HIST", &history);
    readInto("NOINTRO", &noIntroSound);
}

void SaveProgramSettings()
{
    // The list is evaluated in order and in full, so a failed COM write doesn't keep BAUD from
    // being tried. Only the first negative code leads to a message.
    const int results[] = {
        RegWriteULong("COM", comPort),
        RegWriteULong("BAUD", static_cast<std::uint32_t>(baudRate)),
        RegWriteULong("LOGTF", static_cast<std::uint32_t>(logToFile)),
        RegWriteULong("HIST", static_cast<std::uint32_t>(history)),
        RegWriteULong("NOINTRO", static_cast<std::uint32_t>(noIntroSound)),
    };
    for (int code : results)
        if (code < 0) {
            ShowError("ERROR", GetGeneralErrorString(code) + ". Some program information could not be saved.", 0);
            return;
        }
}

} // namespace shell

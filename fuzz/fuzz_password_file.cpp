// SPDX-License-Identifier: MIT
// The calibration password file from any bytes: a well-formed record that
// writes out and reads back the same, or refused with a reason.
#include "calibration/PasswordHash.h"
#include "calibration/PasswordStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::string problem;
    const auto record = calibration::PasswordRecordFromText(text, &problem);
    if (!record) {
        if (problem.empty())
            __builtin_trap();
        return 0;
    }
    if (!calibration::IsPasswordRecord(*record))
        __builtin_trap();
    const auto again = calibration::PasswordRecordFromText(calibration::PasswordFileText(*record), nullptr);
    if (!again || *again != *record)
        __builtin_trap();
    return 0;
}

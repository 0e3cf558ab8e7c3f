// SPDX-License-Identifier: MIT
// Configuration files from any text: refused, or 17 values that write out
// and read back the same.
#include "editor/SettingsArray.h"
#include "files/SettingsFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto values = files::DecodeSettingsFile(text);
    if (!values)
        return 0;
    const auto again = files::DecodeSettingsFile(files::EncodeSettingsFile(*values));
    if (!again || std::memcmp(again->data(), values->data(), sizeof *values) != 0)
        __builtin_trap();
    editor::DeviceSettings s;
    editor::ArrayToSettings(*values, true, s); // integer fields are in range: no undefined conversion
    return 0;
}

// SPDX-License-Identifier: MIT
// The history of changes from any text: the records found write out and
// read back the same.
#include "files/ChangeHistory.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (const files::ChangeRecord &r : files::DecodeChangeRecords(text, 50)) {
        const std::string line = files::EncodeChangeRecord(r);
        const auto again = files::DecodeChangeRecords(line, 1);
        if (again.size() != 1 || files::EncodeChangeRecord(again[0]) != line)
            __builtin_trap();
    }
    return 0;
}

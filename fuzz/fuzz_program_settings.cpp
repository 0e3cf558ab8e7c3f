// SPDX-License-Identifier: MIT
// The program settings file from any bytes: counted and read, or refused.
#include "shell/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath("Quillspan.ini");
    static const bool named = (::setenv("QUILLSPAN_SETTINGS", path.toLocal8Bit().constData(), 1), true);
    (void)named;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    int count = 0;
    if (shell::CountStoredValues(&count) == shell::StoreResult::Ok)
        for (const char *name : {"COM", "BAUD", "LOGTF", "HIST", "NOINTRO"}) {
            std::uint32_t value = 0;
            std::ignore = shell::ReadStoredValue(name, &value); // any result will do: nothing may crash
        }
    return 0;
}

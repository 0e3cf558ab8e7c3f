// SPDX-License-Identifier: MIT
// The command line's arguments and the window definition it reads labels
// from, from any bytes: a clear refusal or a parse, never a crash.
#include "cli/Arguments.h"
#include "cli/WindowLabels.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Arguments: the bytes split at zero bytes.
    QStringList args{"quillspan-cli"};
    QByteArray word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args << QString::fromUtf8(word);
            word.clear();
        } else {
            word.append(char(data[i]));
        }
    }
    args << QString::fromUtf8(word);
    cli::Options options;
    (void)cli::ParseArguments(args, &options, nullptr); // refusals are expected: not printed

    // The same bytes as a window definition.
    static QTemporaryDir dir;
    static const QString path = dir.filePath("quillspan.ui");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        file.close();
        const cli::WindowLabels labels = cli::ReadWindowLabels(path.toStdString());
        (void)labels.unitsName(0, 1);
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// The names the program registers: its control ids, its callbacks and the
// way to its panel files.
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace shell::runtime {

namespace {
// What the program registers, kept in one process-wide table: control ids looked up both ways,
// callbacks by name, the file finder and the data pointer, which is stored but not owned.
struct Names {
    QHash<int, QByteArray> nameOfId;
    QHash<QString, int> idOfName;
    QHash<QString, CtrlCallback> callbacks;
    FileFinder finder = nullptr;
    void *callbackData = nullptr;
};
Names &names()
{
    static Names n;
    return n;
}
} // namespace

// Replaces both directions together so that they stay in step. The names are copied, so the
// caller's array may go away afterwards; of two entries with the same id or name, the later wins.
void RegisterControls(const ControlName *controls, int count)
{
    Names &n = names();
    n.nameOfId.clear();
    n.idOfName.clear();
    for (int i = 0; i < count; ++i) {
        n.nameOfId.insert(controls[i].id, QByteArray(controls[i].name));
        n.idOfName.insert(QString::fromLatin1(controls[i].name), controls[i].id);
    }
}

void RegisterCallbacks(const CallbackName *callbacks, int count, void *callbackData)
{
    Names &n = names();
    n.callbacks.clear();
    n.callbackData = callbackData;
    for (int i = 0; i < count; ++i)
        n.callbacks.insert(QString::fromLatin1(callbacks[i].name), callbacks[i].function);
}

void SetFileFinder(FileFinder finder)
{
    names().finder = finder;
}

void *CallbackData()
{
    return names().callbackData;
}

CtrlCallback LookupCallback(const std::string &name)
{
    return names().callbacks.value(QString::fromStdString(name), nullptr);
}

namespace detail {

// The pointer belongs to the table and holds only until the next RegisterControls; nullptr for an
// unregistered id.
const char *controlName(int id)
{
    const auto it = names().nameOfId.constFind(id);
    return it == names().nameOfId.constEnd() ? nullptr : it->constData();
}

// 0 means unknown, which is why registered ids start at 1.
int controlIdFromName(const QString &name)
{
    return names().idOfName.value(name, 0);
}

std::string findPanelFile(const char *fileName)
{
    return names().finder ? names().finder(fileName) : std::string(fileName);
}

} // namespace detail

} // namespace shell::runtime

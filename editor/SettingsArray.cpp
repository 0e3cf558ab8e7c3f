// SPDX-License-Identifier: MIT
#include "SettingsArray.h"

#include "SettingsFields.h"

namespace editor {

SettingsArray SettingsToArray(const DeviceSettings &s)
{
    SettingsArray a{};
    for (const FieldInfo &info : FieldTable())
        a[size_t(info.slot)] = float(FieldValue(info.field, s));
    return a;
}

void ArrayToSettings(const SettingsArray &a, bool panelMount, DeviceSettings &s)
{
    // The class first: the panel-mount fields are taken only where the meter
    // has them, a panel-mount meter in a class that carries them.  Every
    // other value is taken as the file gives it.
    SetFieldValue(Field::InputClass, a[size_t(Describe(Field::InputClass).slot)], s);
    for (const FieldInfo &info : FieldTable())
        if (!info.panelMountOnly || MeterReports(info.field, s.inputClass, panelMount))
            SetFieldValue(info.field, a[size_t(info.slot)], s);
}

} // namespace editor

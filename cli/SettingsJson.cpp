// SPDX-License-Identifier: MIT
#include "SettingsJson.h"

#include "Fields.h"

namespace cli {

namespace {

// The code's name as the field table gives it, or null.
QJsonValue codeName(device::Field f, int code)
{
    // CodeName gives a null pointer for a code it has no name for; that becomes an explicit JSON
    // null, so the key is still present.
    const char *name = editor::CodeName(f, code);
    return name ? QJsonValue(name) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject SettingsJson(const editor::DeviceSettings &s, bool panelMount, const WindowLabels &labels)
{
    QJsonObject o;
    // Input class and meter kind together decide which keys appear, so a reader of the JSON must
    // expect some to be absent.
    for (device::Field f : device::ReportedFields(s.inputClass, panelMount))
        o[QLatin1String(Describe(f).key)] = FieldJson(f, FieldValue(f, s));
    o["inputClassName"] = codeName(device::Field::InputClass, s.inputClass);
    const auto units = labels.findUnits(s.inputClass, s.unitsCode);
    o["unitsName"] = units ? QJsonValue(QString::fromStdString(*units)) : QJsonValue(QJsonValue::Null);
    // Asks the same question as the loop above, so tcTypeName appears only where the meter reports
    // the code itself. An unknown code gives null; an unreported field gives no key.
    if (device::MeterReports(device::Field::TcType, s.inputClass, panelMount))
        o["tcTypeName"] = codeName(device::Field::TcType, s.tcType);
    return o;
}

QJsonArray DifferencesJson(const std::vector<Difference> &differences)
{
    QJsonArray list;
    for (const Difference &d : differences)
        list.append(QJsonObject{{"field", Describe(d.field).key},
                                {"meter", FieldJson(d.field, d.meter)},
                                {"file", FieldJson(d.field, d.file)}});
    return list;
}

QJsonArray NotComparedJson(int fileClass, bool panelMount)
{
    QJsonArray list;
    // The class is the file's, not the meter's. Any reason other than StandardMeter comes out as
    // "otherClass", so a new reason needs its own word here.
    for (const auto &[field, why] : device::UnreportedFields(fileClass, panelMount))
        list.append(QJsonObject{{"field", Describe(field).key},
                                {"why", why == device::Unreported::StandardMeter ? "standardMeter" : "otherClass"}});
    return list;
}

} // namespace cli

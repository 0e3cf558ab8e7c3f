#include "SettingsJson.h"

#include "Fields.h"

namespace cli {

namespace {

QJsonValue inputClassName(int inputClass)
{
    static const char *const kNames[] = {"thermocouple", "voltage", "current"};
    if (inputClass >= 0 && inputClass < 3)
        return kNames[inputClass];
    return QJsonValue::Null;
}

QJsonValue tcTypeName(int tcType)
{
    static const char *const kNames[] = {"K", "J", "T", "R"};
    if (tcType >= 0 && tcType < 4)
        return kNames[tcType];
    return QJsonValue::Null;
}

} // namespace

QJsonObject SettingsJson(const editor::DeviceSettings &s, bool panelMount, const WindowLabels &labels)
{
    QJsonObject o;
    // The fields a write of this class sends are the fields the meter reports.
    for (const device::WriteStep &step : device::WriteSequence(s.inputClass, panelMount))
        o[QLatin1String(Describe(step.field).key)] = FieldJson(step.field, FieldValue(step.field, s));
    o["inputClassName"] = inputClassName(s.inputClass);
    const auto units = labels.findUnits(s.inputClass, s.unitsCode);
    o["unitsName"] = units ? QJsonValue(QString::fromStdString(*units)) : QJsonValue(QJsonValue::Null);
    if (s.inputClass == editor::CLASS_THERMOCOUPLE && panelMount) {
        o["tcType"] = s.tcType;
        o["tcTypeName"] = tcTypeName(s.tcType);
    }
    o["talkInterval"] = int(s.talkInterval);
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

} // namespace cli

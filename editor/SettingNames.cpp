// SPDX-License-Identifier: MIT
#include "SettingNames.h"

#include "DeviceSettings.h"

#include "texts/UserTexts.h"

namespace editor {

namespace {

// The sign is tested before the cast to size_t, which would turn -1 into a huge index. With three
// names, 0 to 2 find one and 3 gives `otherwise`.
std::string byIndex(const std::vector<std::string> &names, int index, const std::string &otherwise)
{
    return index >= 0 && index < int(names.size()) ? names[size_t(index)] : otherwise;
}

} // namespace

std::string SettingNames::className(int inputClass) const
{
    return byIndex(classes, inputClass, texts::Tr(texts::kUnknownClass, {std::to_string(inputClass)}));
}

// Every class but thermocouple, even an unknown one, looks in otherUnits. The same code can
// therefore have a name in one class and none in the other.
std::optional<std::string> SettingNames::findUnits(int inputClass, int unitsCode) const
{
    const auto &names = inputClass == CLASS_THERMOCOUPLE ? tcUnits : otherUnits;
    const auto it = names.find(unitsCode);
    if (it == names.end())
        return std::nullopt;
    return it->second;
}

// For callers that need some text in any case; findUnits lets them tell a missing name apart.
std::string SettingNames::unitsName(int inputClass, int unitsCode) const
{
    return findUnits(inputClass, unitsCode).value_or(texts::Tr(texts::kUnknownUnits, {std::to_string(unitsCode)}));
}

std::string SettingNames::decimalName(int decimalPoint) const
{
    return byIndex(decimals, decimalPoint, texts::Tr(texts::kUnknownDecimals, {std::to_string(decimalPoint)}));
}

std::string SettingNames::tcTypeName(int tcType) const
{
    return byIndex(tcTypes, tcType, texts::Tr(texts::kUnknownTcType, {std::to_string(tcType)}));
}

} // namespace editor

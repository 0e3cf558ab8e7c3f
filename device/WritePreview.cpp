// SPDX-License-Identifier: MIT
#include "WritePreview.h"

#include "SettingsFields.h"

#include "texts/UserTexts.h"

namespace device {

using texts::Tr;

// Walks the steps the write would send for the class in `toSend`. When the meter's settings are
// unknown it gives the reason and then each value to be sent; otherwise it sorts the steps into
// changed and unchanged.
std::vector<std::string> WritePreview(const KnownMeterSettings &meter, const editor::DeviceSettings &toSend,
                                      bool panelMount, const editor::SettingNames &names, const FieldNamer &fieldName,
                                      const QLocale &locale)
{
    const auto words = [&](Field f, const editor::DeviceSettings &s) {
        // Each record's own class names its units, so an old value reads as it did under the old
        // class.
        return FieldWordsText(f, FieldValue(f, s), s.inputClass, names, locale);
    };
    std::vector<std::string> lines;
    if (!meter.known) {
        // The stored reason is itself a text to translate, hence the inner Tr.
        lines.push_back(Tr(texts::kPreviewUnknown, {Tr({meter.unknownBecause.c_str()})}));
        for (const WriteStep &step : WriteSequence(toSend.inputClass, panelMount))
            lines.push_back("  " + Tr(texts::kPreviewSame, {fieldName(step.field), words(step.field, toSend)}));
        return lines;
    }
    // Two lists let one pass put the changed fields first while each group keeps the order of
    // sending.
    std::vector<std::string> changed, unchanged;
    for (const WriteStep &step : WriteSequence(toSend.inputClass, panelMount)) {
        const Field f = step.field;
        // Changed as the meter keeps it: a units code is another unit only
        // when its code differs, whatever the two classes call it.
        if (FieldText(f, FieldValue(f, meter.settings)) != FieldText(f, FieldValue(f, toSend)))
            changed.push_back("  " +
                              Tr(texts::kPreviewChanged, {fieldName(f), words(f, meter.settings), words(f, toSend)}));
        else
            unchanged.push_back("  " + Tr(texts::kPreviewSame, {fieldName(f), words(f, toSend)}));
    }
    // Without changes the message stands in for the heading, and the unchanged fields still
    // follow.
    if (changed.empty()) {
        lines.push_back(Tr(texts::kPreviewNoChanges));
    } else {
        lines.push_back(Tr(texts::kPreviewChanges));
        lines.insert(lines.end(), changed.begin(), changed.end());
    }
    if (!unchanged.empty()) {
        lines.push_back(Tr(texts::kPreviewUnchanged));
        lines.insert(lines.end(), unchanged.begin(), unchanged.end());
    }
    return lines;
}

} // namespace device

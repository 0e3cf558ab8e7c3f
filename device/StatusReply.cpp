// SPDX-License-Identifier: MIT
#include "StatusReply.h"

#include "comms/ReplyValues.h"

namespace device {

namespace {

// Looks tags up one after another; the first one missing, or without a
// number after it, spoils the lot.
class TagReader {
public:
    explicit TagReader(const comms::ReplyBuffer &reply) : reply_(reply) {}
    bool ok() const { return ok_; }

    std::int32_t unsignedValue(const char *tag) { return read(tag, comms::UnsignedValue); }
    std::int32_t signedValue(const char *tag) { return read(tag, comms::SignedValue); }

    // Integer part plus thousandths, each signed, in single precision.
    float composite(const char *integerTag, const char *thousandthsTag)
    {
        const float whole = static_cast<float>(signedValue(integerTag));
        const float part = static_cast<float>(static_cast<float>(signedValue(thousandthsTag)) / 1000.0);
        return whole + part;
    }
    float hundredths(const char *tag) { return static_cast<float>(static_cast<float>(signedValue(tag)) / 100.0); }

private:
    std::int32_t read(const char *tag, std::int32_t (*convert)(const std::string &))
    {
        if (!ok_)
            return 0;
        const auto text = comms::TagValueText(reply_, tag);
        if (!text || !comms::HoldsNumber(*text)) {
            ok_ = false;
            return 0;
        }
        return convert(*text);
    }

    const comms::ReplyBuffer &reply_;
    bool ok_ = true;
};

} // namespace

float StatusValues::deadband() const
{
    return static_cast<float>(deadbandRaw / 100.0);
}

std::optional<StatusValues> ReadStatusValues(const comms::ReplyBuffer &reply, bool panelMount)
{
    TagReader tags(reply);
    StatusValues v;
    v.inputClass = tags.unsignedValue("IP:");
    v.decimalIndex = tags.unsignedValue("DP:");
    v.alarmHighOn = tags.unsignedValue("HAS:");
    v.alarmLowOn = tags.unsignedValue("LAS:");
    v.alarmHigh = tags.composite("HALI:", "HALD:");
    v.alarmLow = tags.composite("LALI:", "LALD:");
    v.talkRaw = static_cast<std::uint8_t>(tags.signedValue("TIS:"));
    if (panelMount) {
        v.hasDeadband = true;
        v.deadbandRaw = static_cast<float>(tags.signedValue("AOD:"));
    }
    if (!tags.ok())
        return std::nullopt;

    switch (v.inputClass) {
    case 0:
        if (panelMount) {
            v.hasThermocouple = true;
            v.tcOffset = tags.signedValue("TOF:");
            v.tcType = tags.signedValue("TC:"); // the value starts right after the colon
        }
        break;
    case 1:
    case 2: {
        // Voltage and current report the same fields under their own tags.
        static const char *const kTags[2][6] = {
            {"RVLI:", "RVLD:", "RVHI:", "RVHD:", "R1L:", "R1H:"},
            {"RCLI:", "RCLD:", "RCHI:", "RCHD:", "R2L:", "R2H:"},
        };
        const char *const *t = kTags[v.inputClass - 1];
        v.hasScaling = v.hasRange = true;
        v.scaleLow = tags.composite(t[0], t[1]);
        v.scaleHigh = tags.composite(t[2], t[3]);
        v.rangeLow = tags.hundredths(t[4]);
        v.rangeHigh = tags.hundredths(t[5]);
        break;
    }
    default: return std::nullopt; // no such input class
    }
    v.unitsCode = tags.unsignedValue("EU:");
    if (!tags.ok())
        return std::nullopt;
    return v;
}

void ApplyStatusValues(const StatusValues &v, editor::DeviceSettings &s)
{
    s.inputClass = v.inputClass;
    s.decimalPoint = v.decimalIndex;
    s.unitsCode = static_cast<std::uint8_t>(v.unitsCode);
    if (v.hasThermocouple) {
        s.tcOffset = v.tcOffset;
        s.tcType = v.tcType;
    }
    s.alarmHigh = v.alarmHigh;
    s.alarmLow = v.alarmLow;
    s.alarmHighOn = v.alarmHighOn;
    s.alarmLowOn = v.alarmLowOn;
    if (v.hasScaling) {
        s.scaleLow = v.scaleLow;
        s.scaleHigh = v.scaleHigh;
    }
    s.talkInterval = v.talkInterval();
    if (v.hasDeadband)
        s.deadband = v.deadband();
    if (v.inputClass == editor::CLASS_VOLTAGE) {
        s.voltRangeLow = v.rangeLow;
        s.voltRangeHigh = v.rangeHigh;
    } else if (v.inputClass == editor::CLASS_CURRENT) {
        s.currRangeLow = v.rangeLow;
        s.currRangeHigh = v.rangeHigh;
    }
}

} // namespace device

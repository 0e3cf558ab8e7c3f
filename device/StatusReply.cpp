// SPDX-License-Identifier: MIT
#include "StatusReply.h"

#include "comms/ReplyValues.h"

namespace device {

using editor::Describe;
using editor::Field;
using editor::ReplyForm;
using editor::ReplyTag;

namespace {

// Looks tags up one after another; the first one missing, or without a
// number after it, spoils the lot.
class TagReader {
public:
    explicit TagReader(const comms::ReplyBuffer &reply) : reply_(reply) {}
    bool ok() const { return ok_; }

    // The field's value in the program's units, as `where` gives it.
    double value(const ReplyTag &where)
    {
        switch (where.form) {
        case ReplyForm::None: ok_ = false; return 0; // the table names no tag
        case ReplyForm::Unsigned: return read(where.tag, comms::UnsignedValue);
        case ReplyForm::Signed: return read(where.tag, comms::SignedValue);
        case ReplyForm::Thousandths: {
            // Integer part plus thousandths, each signed, in single precision.
            const float whole = static_cast<float>(read(where.tag, comms::SignedValue));
            const float part =
                static_cast<float>(static_cast<float>(read(where.thousandthsTag, comms::SignedValue)) / 1000.0);
            return whole + part;
        }
        case ReplyForm::Hundredths:
            return static_cast<float>(static_cast<float>(read(where.tag, comms::SignedValue)) / 100.0);
        case ReplyForm::HalfSeconds: {
            const auto halves = static_cast<std::uint8_t>(read(where.tag, comms::SignedValue));
            return static_cast<std::uint8_t>(halves / 2);
        }
        }
        ok_ = false;
        return 0;
    }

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

std::optional<StatusValues> ReadStatusValues(const comms::ReplyBuffer &reply, bool panelMount)
{
    TagReader tags(reply);
    // The class first: it tells which fields the rest of the reply holds.
    const auto inputClass = static_cast<std::int32_t>(tags.value(Describe(Field::InputClass).reply[0]));
    if (!tags.ok() || inputClass < 0 || inputClass >= editor::kClassCount)
        return std::nullopt;

    StatusValues v;
    for (const Field f : editor::AllFields()) {
        if (!editor::MeterReports(f, inputClass, panelMount))
            continue;
        const double value = tags.value(Describe(f).reply[size_t(inputClass)]);
        if (!tags.ok())
            return std::nullopt;
        editor::SetFieldValue(f, value, v.settings);
        v.reported |= 1u << unsigned(f);
        if (f == Field::UnitsCode)
            v.unitsCode = static_cast<std::int32_t>(value);
    }
    v.hasThermocouple = v.reports(Field::TcType);
    v.hasScaling = v.reports(Field::ScaleLow);
    v.hasDeadband = v.reports(Field::Deadband);
    return v;
}

void ApplyStatusValues(const StatusValues &v, editor::DeviceSettings &s)
{
    for (const Field f : editor::AllFields())
        if (v.reports(f))
            editor::SetFieldValue(f, editor::FieldValue(f, v.settings), s);
}

} // namespace device

// SPDX-License-Identifier: MIT
#include "MeterKind.h"

#include "comms/ReplyValues.h"
#include "texts/UserTexts.h"

namespace device {

// Turns a firmware version into a meter kind, reads that version from a reply and words the
// message about it. Version 6.50 gives model 6, while 4.99 and 7.00 both fall through to model 1.
MeterKind ClassifyVersion(float version)
{
    if (version >= 5.00f && version < 6.00f)
        return {5, 1, "QX-2700 (Panel Mount)"};
    if (version >= 6.00f && version < 7.00f)
        return {6, 1, "QX-2700 (Panel Mount)"};
    return {1, 0, "QX-2700"};
}

std::optional<float> VersionFromReply(const comms::ReplyBuffer &reply)
{
    const auto value = comms::SignedTagValue(reply, "Ver:");
    if (!value)
        return std::nullopt;
    // The reply carries hundredths: 650 becomes 6.50.
    return static_cast<float>(*value) / 100.0f;
}

std::string DetectionMessage(const MeterKind &kind, float version)
{
    return texts::Tr(texts::kFound, {kind.name, comms::FixedText(version, 2)});
}

} // namespace device

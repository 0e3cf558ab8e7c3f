// SPDX-License-Identifier: MIT
// Reply frames from any bytes: a frame, an error, never a crash or a read
// past the buffer.
#include "comms/FrameReader.h"
#include "comms/PortErrors.h"

#include <cstddef>
#include <cstdint>

namespace {
class Bytes : public comms::ByteSource {
public:
    Bytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    comms::PortError readByte(unsigned char *byte) override
    {
        if (at_ >= size_)
            return comms::kPortTimeout;
        *byte = data_[at_++];
        return comms::kPortOk;
    }
    comms::PortError lastError() const override { return comms::kPortTimeout; }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    comms::ReplyBuffer buffer;
    Bytes source(data, size);
    const comms::FrameResult r = comms::ReadFrame(source, buffer, comms::kReplySize);
    if (r.length > 0 && (r.length >= comms::kReplySize || buffer[r.length] != '\r'))
        __builtin_trap(); // a frame's carriage return sits right after its body
    return 0;
}

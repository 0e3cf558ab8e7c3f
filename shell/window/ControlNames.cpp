#include "ControlNames.h"

namespace shell {

namespace {
const ControlInfo kControls[] = {
#define QUILLSPAN_CONTROL_INFO(name, panel, kind) {name, #name, panel, ControlKind::kind},
    QUILLSPAN_CONTROLS(QUILLSPAN_CONTROL_INFO)
#undef QUILLSPAN_CONTROL_INFO
};
constexpr int kControlCount = sizeof kControls / sizeof kControls[0];
} // namespace

const ControlInfo *controlTable(int *count)
{
    *count = kControlCount;
    return kControls;
}

} // namespace shell

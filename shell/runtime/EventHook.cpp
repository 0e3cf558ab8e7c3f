// SPDX-License-Identifier: MIT
#include "EventHook.h"

namespace shell::runtime::detail {

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject *owner, std::function<bool(QEvent *)> handle) : QObject(owner), handle_(std::move(handle)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override { return handle_(event); }

private:
    std::function<bool(QEvent *)> handle_;
};

} // namespace

void OnEvents(QObject *watched, std::function<bool(QEvent *)> handle, QObject *owner)
{
    // The filter is a child of its owner, so Qt deletes it with the owner and a deleted filter is
    // no longer called. An owner that dies before `watched` ends the watching early.
    watched->installEventFilter(new EventHook(owner ? owner : watched, std::move(handle)));
}

} // namespace shell::runtime::detail

// SPDX-License-Identifier: MIT
#include "MeterModel.h"

#include <utility>

namespace device {

// Keeps the page's settings, the known meter settings and the settled copy, and calls the
// observers directly, one after another, whenever a change is announced.
void MeterModel::AddObserver(Observer observer)
{
    observers_.push_back(std::move(observer));
}

void MeterModel::notify(Change change) const
{
    for (const Observer &observer : observers_)
        observer(change);
}

void MeterModel::Remember(const editor::DeviceSettings &held, bool onPage)
{
    known_.remember(held);
    if (onPage) {
        settings_ = held;
        pageIsMeters_ = true;
    }
    // The page's settings and flag are already new when observers hear Known, but Settled() and
    // Array() stay old until Settle().
    notify(Change::Known);
    if (onPage)
        Settle();
}

void MeterModel::Forget(const std::string &because)
{
    known_.forget(because);
    if (because == kSinceStartUp || because == kSincePortChanged)
        pageIsMeters_ = false;
    notify(Change::Known);
}

void MeterModel::Settle()
{
    settled_ = settings_;
    array_ = editor::SettingsToArray(settings_);
    notify(Change::Settled);
}

} // namespace device

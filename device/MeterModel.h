// SPDX-License-Identifier: MIT
// What the window holds of the meter's settings, with one owner: the
// settings the Input page stands for, what the meter is known to hold, and
// the settled settings the summary shows and a save writes (as their
// array).  Those who show them (the page's "not read" note, the summary)
// follow the model through its observers instead of being refreshed by
// each procedure that changes it.
#pragma once

#include "KnownMeterSettings.h"

#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"

#include <functional>
#include <string>
#include <vector>

namespace device {

class MeterModel {
public:
    enum class Change {
        Known,   // what the meter is known to hold, or whether the page is its
        Settled, // the settled settings and their array
    };
    using Observer = std::function<void(Change)>;
    // Observers are told of every change, in the order they were added; they
    // live as long as the model (the session's window).
    void AddObserver(Observer observer);

    // The settings the Input page stands for.  The page's own edits change
    // them field by field; nobody else shows them, so no one is told.
    const editor::DeviceSettings &Settings() const { return settings_; }
    void SetSettings(const editor::DeviceSettings &settings) { settings_ = settings; }
    template <typename Edit> void EditSettings(Edit edit) { edit(settings_); }

    const KnownMeterSettings &Known() const { return known_; }
    // True while the page shows the settings of the meter on the port: from
    // a read, or a write that every reply confirmed, until the port changes.
    bool PageIsMeters() const { return pageIsMeters_; }

    // The settings were read from the meter, or written to it with every
    // reply confirmed: they are what it holds.  With `onPage` the page and
    // the settings are those, and they settle (Known, then Settled).
    void Remember(const editor::DeviceSettings &held, bool onPage);
    // What the meter holds is not known any more, for the reason given;
    // after start-up and a change of port the page is not the meter's.
    void Forget(const std::string &because);

    // The settled settings, which the summary and a report show: taken from
    // Settings() when they settle.
    const editor::DeviceSettings &Settled() const { return settled_; }
    // The same as a save writes them.
    const editor::SettingsArray &Array() const { return array_; }
    // Settles the settings: the array is theirs again, the summary follows.
    void Settle();
    // A loaded file's array, before the settings take it (nobody is told).
    void SetArray(const editor::SettingsArray &array) { array_ = array; }

private:
    void notify(Change change) const;

    editor::DeviceSettings settings_;
    KnownMeterSettings known_;
    bool pageIsMeters_ = false;
    editor::DeviceSettings settled_;
    editor::SettingsArray array_{};
    std::vector<Observer> observers_;
};

} // namespace device

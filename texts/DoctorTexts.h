// SPDX-License-Identifier: MIT
// The words of quillspan-cli doctor: each finding in one line with its fix.
// Commands, file names and udev rules inside them are not translated.
#pragma once

#include "UserTexts.h"

namespace texts {

// %1 is the port as the user named it. The command in brackets must stay as it is in each
// translation, since the user copies it.
inline constexpr UserText kDoctorNoSuchDevice{
    QT_TRANSLATE_NOOP("Quillspan", "%1: no such device: is the adapter plugged in? (ls /dev/serial/by-id)")};
inline constexpr UserText kDoctorNotSerial{
    QT_TRANSLATE_NOOP("Quillspan", "%1: not a serial device: name the adapter's port, e.g. /dev/ttyUSB0")};
// The numbers need not come in order and may repeat: one argument fills each place with its
// number. With group dialout and user operator the fix reads "sudo usermod -aG dialout operator".
// Without -a, usermod would drop the user's other supplementary groups.
inline constexpr UserText kDoctorNotInGroup{QT_TRANSLATE_NOOP(
    "Quillspan", "%1: %3 is not in the group %2, which may use it: sudo usermod -aG %2 %3, then log out and in again")};
// A login session gets its groups when it starts, so a new membership does not reach programs
// already running in it.
inline constexpr UserText kDoctorGroupNotActive{
    QT_TRANSLATE_NOOP("Quillspan", "%1: %3 was added to the group %2, but this login does not have it yet: log out "
                                   "and in again (or run newgrp %2 for one shell)")};
// %3 is the device's kernel name, ttyUSB0 rather than /dev/ttyUSB0, because KERNEL matches without
// the folder. In the rule == compares and = assigns; 0660 lets owner and group read and write, and
// others nothing.
inline constexpr UserText kDoctorNoAccess{
    QT_TRANSLATE_NOOP("Quillspan", "%1: only its owner (user %2) may use it: a udev rule gives it to the dialout "
                                   "group: KERNEL==\"%3\", GROUP=\"dialout\", MODE=\"0660\" in "
                                   "/etc/udev/rules.d/99-quillspan.rules")};
inline constexpr UserText kDoctorHeldBy{
    QT_TRANSLATE_NOOP("Quillspan", "%1: in use by %2 (pid %3): close that program, or end it with kill %3")};
inline constexpr UserText kDoctorStaleLock{
    QT_TRANSLATE_NOOP("Quillspan", "%1: the lock file %2 was left by a program that has ended: sudo rm %2")};
// %1 here stands for the adapters, not for a port as in the findings above.
inline constexpr UserText kDoctorBrltty{
    QT_TRANSLATE_NOOP("Quillspan", "brltty takes USB adapters %1 (CH340, CP210x) for braille displays (its rules in "
                                   "%2), so their port vanishes: sudo apt remove brltty, or sudo systemctl mask "
                                   "brltty-udev.service if braille is needed too")};
// For brltty found running; it names no rules, so it takes one argument where kDoctorBrltty takes
// two.
inline constexpr UserText kDoctorBrlttyRuns{
    QT_TRANSLATE_NOOP("Quillspan", "brltty runs and takes USB adapters %1 (CH340, CP210x) for braille displays, so "
                                   "their port vanishes: sudo apt remove brltty, or sudo systemctl mask "
                                   "brltty-udev.service if braille is needed too")};
// %2 is the whole rule to add. Reloaded rules act on later events, so it counts from the next time
// the adapter is plugged in.
inline constexpr UserText kDoctorModemManager{
    QT_TRANSLATE_NOOP("Quillspan", "%1: ModemManager probes it with AT commands when it is plugged in: add %2 to "
                                   "/etc/udev/rules.d/99-quillspan.rules, then sudo udevadm control --reload")};
// With a timer of 16 ms, 100 short replies can lose up to 1.6 s. The echo lasts only until the
// adapter is plugged in again, the rule beyond that. tee runs under sudo because a shell
// redirection would be opened without its rights.
inline constexpr UserText kDoctorLatency{
    QT_TRANSLATE_NOOP("Quillspan", "%1: the FTDI adapter holds bytes back for %2 ms: add ACTION==\"add\", "
                                   "SUBSYSTEM==\"usb-serial\", DRIVER==\"ftdi_sio\", ATTR{latency_timer}=\"1\" to "
                                   "/etc/udev/rules.d/99-quillspan.rules (for now: echo 1 | sudo tee %3)")};
// Numbers such as the 0 in ttyUSB0 are given out in the order adapters appear, so %2 has to be a
// name that does not depend on it.
inline constexpr UserText kDoctorUnstableName{
    QT_TRANSLATE_NOOP("Quillspan", "%1: this name can change when adapters are plugged in another order: use %2")};
inline constexpr UserText kDoctorNoPort{
    QT_TRANSLATE_NOOP("Quillspan", "no USB serial adapter found: plug one in (lsusb lists what is plugged in)")};
inline constexpr UserText kDoctorPortClear{QT_TRANSLATE_NOOP("Quillspan", "%1: nothing stands in the way")};
inline constexpr UserText kDoctorNeedsLinux{
    QT_TRANSLATE_NOOP("Quillspan", "doctor looks at the devices of Linux; this system is not Linux")};
inline constexpr UserText kDoctorNetworkPort{QT_TRANSLATE_NOOP(
    "Quillspan", "%1: a device server's port: the doctor looks at the serial ports of this machine only")};
inline constexpr UserText kArgDoctorOnePort{QT_TRANSLATE_NOOP("Quillspan", "doctor takes one PORT at most")};

} // namespace texts

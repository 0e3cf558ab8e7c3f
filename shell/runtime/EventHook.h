// SPDX-License-Identifier: MIT
// A function that sees each event an object receives before the object
// does, for the small pieces of behaviour the run-time layer adds to Qt's
// widgets without subclassing them.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace shell::runtime::detail {

// `handle` returns true to take the event from `watched`.  The hook lives
// as long as `owner` (by default `watched` itself).
void OnEvents(QObject *watched, std::function<bool(QEvent *)> handle, QObject *owner = nullptr);

} // namespace shell::runtime::detail

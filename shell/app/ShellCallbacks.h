// SPDX-License-Identifier: MIT
#pragma once

namespace shell::app {

int DoneCallback(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int SndCheck(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// The tab control and its pages name callbacks that take no action on any
// event; they all stand for this one.
int NoAction(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell::app

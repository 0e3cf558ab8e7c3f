// SPDX-License-Identifier: MIT
// The scrolling banner: white text on a black strip at the top of the
// main window, moving one pixel left on every idle event.
#pragma once

#include "gadget/BannerState.h"

#include <string>

namespace gadget::window {

// The banner's text for a version ("Quillspan™  Version 1.11  -  ...").
std::string BannerText(const std::string &version);

// Where the text goes next: one pixel left, and back to 400 once its right
// end has passed the strip's left edge.
int NextBannerPosition(int position, int textWidth);

// Shows the banner on `parent`; it scrolls on idle events from then on.
void CreateBanner(BannerState &banner, int parent, const std::string &version);

// The idle callback; its callback data is the BannerState.
int MainCallback(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace gadget::window

// SPDX-License-Identifier: MIT
// The scrolling banner's panel, text and where the text stands.
#pragma once

#include <string>

namespace gadget {

struct BannerState {
    int bannerPanel = 0;
    int bannerTextControl = 0;
    std::string bannerText;
    int bannerTextWidth = 0;
    int bannerPosition = 0;
};

} // namespace gadget

// The names the Input page gives the settings' codes, as its controls show
// them now (translated, when a translation is loaded).
#pragma once

#include "editor/SettingNames.h"

namespace editor::window {

SettingNames PageNames();

} // namespace editor::window

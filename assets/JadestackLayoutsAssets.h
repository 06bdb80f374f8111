// The Jadestack layouts compiled into the program: "Layouts/Jadestack/<Name>.json",
// in the order the picker shows them, the Classic first.
#pragma once

#include "assets/AssetSource.h"

// The files of this source, copied from assets/layouts/ at build time.
AssetSource JadestackLayoutsAssets();

// The asset files compiled into the program for the shell: the fonts, the window icon, the eight resource symbols and
// the sounds.
#pragma once

#include "assets/AssetSource.h"

// The files of this source, their bytes baked from assets/pictures.tsv at build time.
AssetSource ShellAssets();

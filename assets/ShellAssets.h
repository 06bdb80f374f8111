// The asset files compiled into the program for the shell: the fonts, the window icon and the eight resource symbols.
#pragma once

#include "assets/AssetSource.h"

// The files of this source, their bytes baked from assets/pictures.tsv at build time.
AssetSource ShellAssets();

// The asset files compiled into the program for Pairfinder: everything under "Images/Pairfinder/".
#pragma once

#include "assets/AssetSource.h"

// The files of this source, their bytes baked from assets/pictures.tsv at build time.
AssetSource PairfinderAssets();

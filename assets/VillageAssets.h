// The asset files compiled into the program for the village screen: the meadows and the building pictures.
#pragma once

#include "assets/AssetSource.h"

// The files of this source, their bytes baked from assets/pictures.tsv at build time.
AssetSource VillageAssets();

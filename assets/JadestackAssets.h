// The asset files compiled into the program for Jadestack: everything under "Images/Jadestack/".
#pragma once

#include "assets/AssetSource.h"

// The files of this source, their bytes baked from assets/pictures.tsv at build time.
AssetSource JadestackAssets();

// The asset files compiled into the program for Quadrille: everything under "Images/Quadrille/".
#pragma once

#include "assets/AssetSource.h"

// The files of this source, their bytes baked from assets/pictures.tsv at build time.
AssetSource QuadrilleAssets();

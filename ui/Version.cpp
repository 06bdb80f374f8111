/*
 * Returns the version text that the build defines as a macro.
 */
#include "ui/SettingsDialog.h"

#ifndef HOLLOWMERE_VERSION
#error "The build defines HOLLOWMERE_VERSION from the project's version"
#endif

std::string SettingsDialog::Version() { return HOLLOWMERE_VERSION; }

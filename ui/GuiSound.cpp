/*
 * Hands a cue and its step to the sound output, if one is set.
 */
#include "ui/Gui.h"
#include "ui/Sounds.h"

void Gui::Play(Cue cue, int step) {
  if (SoundOut) SoundOut->Ask(cue, step);
}

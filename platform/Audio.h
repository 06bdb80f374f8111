// How the audio calls of raylib.h behave here.
//
//   InitAudioDevice();                  // never fails; a device may come later
//   Wave w = LoadWaveFromMemory(".wav", bytes, size);   // 16-bit PCM WAV
//   Sound s = LoadSoundFromWave(w);  UnloadWave(w);
//   SetSoundVolume(s, 0.5f);  PlaySound(s);               // returns at once
//   UnloadSound(s);  CloseAudioDevice();
//
// Back end. With the headless window back end selected (headless::Use), the
// sounds go to the recorder of HeadlessAudio.h; otherwise to OpenAL Soft's
// default device, which a thread of its own opens, watches and feeds, so that
// no call here waits for the device or the mixer.
//
// Differences from raylib:
// - InitAudioDevice always succeeds, and opens no device: the first PlaySound
//   does, on the audio thread (so a game with sound off never opens one), and
//   the device pauses whenever nothing sounds. IsAudioDeviceReady says whether
//   a device is open at this moment. Without one (a server, a broken set-up)
//   every call still works and nothing is heard; a device that goes away is
//   looked for again after a few seconds, then less and less often, and sounds
//   are heard again once it is back.
// - Sounds load whether a device is there or not, and stay valid across a
//   lost and found device; only before InitAudioDevice is LoadSoundFromWave
//   refused (an empty Sound).
// - PlaySound starts one more voice: the same sound played twice is heard
//   twice, overlapping, rather than restarted (a restart would click).
//   SetSoundVolume and SetSoundPitch apply to the voices started after them.
// - PlaySoundAfter(s, seconds) starts the voice that much later, timed by the
//   mixer's thread, so that no frame is needed to start it; closing the device
//   drops what has not started yet.
// - CloseAudioDevice fades out the voices still sounding (ExitFadeSeconds of
//   AudioBackend.h) before it closes the device, so that quitting never pops.
// - Only 16-bit PCM WAV files, mono or stereo, are read.
#pragma once
